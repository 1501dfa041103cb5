/*
 * Builds animations out of short tweens strung on timelines. The helpers at the top make one step
 * each or append to a timeline, and the methods string them together. Reward flights are owned by
 * the tool, the other timelines by the object they animate. DoScaleAnim keeps its timeline in
 * `seq`, to cut it off at the next call.
 */
#include "framework/panels/anim_tool.h"

#include "engine/ui/groups.h"
#include "engine/ui/image.h"

namespace framework {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kFillSeconds = 0.8f;
constexpr float kArcSeconds = 1;
constexpr float kCounterSwell = 1.2f;

Action Hiding(Handle<Node> node) {
    return [node] { node->SetActive(false); };
}

Tween ScaleX(Handle<Node> node, float to, float seconds) {
    return tween::Scale(node, tween::X, to, seconds);
}

/// The edge-on moment of a flip.
Tween FlipOver(Handle<Node> node, float width) {
    // The sign flips while the node is narrow, so the mirrored side seems to turn into view.
    return ScaleX(node, width, 0.1f).OnComplete([=] { node->SetLocalScale({-width, 1, 1}); });
}

// The target's position is read when the tween is built, so a counter that moves afterwards isn't
// followed.
Tween FlyInto(Handle<Node> self, Handle<Node> target, float seconds, Ease ease) {
    return tween::Move(self, target->Position(), seconds).SetEase(ease).OnComplete(Hiding(self));
}

// Timeline is a handle, so this copy appends to the caller's own sequence. The counter settles at
// 1, whatever `from` was.
void AppendSwell(Timeline timeline, Handle<Node> counter, Vec3 from, float upSeconds, float downSeconds) {
    timeline.Append(tween::Scale(counter, from * kCounterSwell, upSeconds))
        .Append(tween::Scale(counter, 1, downSeconds));
}

Tween Rise(Handle<Graphic> text, float height) {
    return tween::Move(text->node, tween::Y, text->node->Position().y + height, 0.3f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.1f);
}

Tween Vanish(Handle<Graphic> text) {
    return tween::Fade(text, 0, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace

void AnimTool::DiamondRotateAnim(Handle<Node> self, Handle<Node> target, float /*offset*/) {
    // The x scale goes to 0.3, jumps to -0.3, goes on to -1 and comes back the same way to 1: one
    // turn in 0.4 seconds.
    const Timeline flight = Timeline(this)
                                .Append(FlipOver(self, 0.3f))
                                .Append(ScaleX(self, -1, 0.1f))
                                .Append(FlipOver(self, -0.3f))
                                .Append(ScaleX(self, 1, 0.1f))
                                .Append(FlyInto(self, target, 0.4f, Ease::OutCubic));
    AppendSwell(flight, target, target->LocalScale(), 0.3f, 0.3f);
}

void AnimTool::GoldRotateAnim(Handle<Node> self, Handle<Node> target, float offset) {
    // A point `offset` further from the target on the same line: from (0, 0) towards (10, 0) with
    // 2, it is (-2, 0).
    const Vec3 backedOff = self->Position() - Normalized(target->Position() - self->Position()) * offset;
    const Timeline flight = Timeline(this)
                                .Append(ScaleX(self, -1, 0.15f))
                                .Append(ScaleX(self, 1, 0.15f))
                                .Append(tween::Move(self, backedOff, 0.4f).SetEase(Ease::InBack))
                                .Append(FlyInto(self, target, 0.3f, Ease::OutCubic));
    AppendSwell(flight, target, target->LocalScale(), 0.3f, 0.3f);
}

void AnimTool::SpiceFlyAnim(Handle<Node> self, Handle<Node> target) {
    AppendSwell(Timeline(this).Append(FlyInto(self, target, 1, Ease::InBack)), target, self->LocalScale(), 0.2f, 0.1f);
}

void AnimTool::Parabola(Handle<Node> tf, Vec3 ePoint, Action action, float offsetY) {
    constexpr float kHalf = kArcSeconds / 2;
    // The first tween carries the object to its end while the two on y bend the path. With an end
    // at y 3 and an offset of 2, it climbs to 5 by 0.5 seconds and is down at 3 by 1.
    Timeline(tf)
        .Append(tween::Move(tf, ePoint, kArcSeconds))
        .Join(tween::Move(tf, tween::Y, ePoint.y + offsetY, kHalf).SetEase(Ease::OutQuad))
        .Insert(kHalf, tween::Move(tf, tween::Y, ePoint.y, kHalf).SetEase(Ease::InQuad))
        .OnComplete([tf, action] {
            // Hidden first, so an action that shows the object again has the last word.
            tf->SetActive(false);
            if (action) action();
        });
}

void AnimTool::GraphicScale(Handle<Graphic> UI, float endValue) {
    Timeline(UI)
        .Append(tween::Scale(UI->node, endValue, 0.3f).SetEase(Ease::OutBack))
        .Append(tween::Scale(UI->node, 1, 0.3f).SetEase(Ease::OutBack));
}

void AnimTool::DoScaleAnim(Handle<Node> UI, float x, float y, float duration, Action tween) {
    seq.Kill();
    seq = Timeline(UI)
              .Append(ScaleX(UI, x, duration).SetEase(Ease::OutQuint))
              .Join(tween::Scale(UI, tween::Y, y, duration).SetEase(Ease::OutQuint));
    seq.OnComplete(std::move(tween));
}

void AnimTool::DoUIMove(Handle<Node> rect, float endValue) {
    tween::MoveAnchored(rect, tween::X, endValue, kSlideSeconds);
}

void AnimTool::MoveAndFade(Handle<Node> rect, float moveValue, float fadeValue, Action onComplete) {
    DoUIMove(rect, moveValue);
    tween::Fade(rect->GetOrAdd<OpacityGroup>(), fadeValue, kSlideSeconds).OnComplete(std::move(onComplete));
}

Tween AnimTool::BubbleFade(Handle<OpacityGroup> canvas, float delayTime, Action onComplete) {
    // The delay counts from the start of the fade-in: with 2, the bubble is full from 0.5 to 2
    // seconds and gone at 2.5.
    return Timeline(canvas)
        .Append(tween::Fade(canvas, 1, 0.5f))
        .Join(tween::Fade(canvas, 0, 0.5f).SetDelay(delayTime).OnComplete(std::move(onComplete)));
}

void AnimTool::TopUIMove(Handle<Node> canvas, bool isShow, float offsetY) {
    tween::Move(canvas, tween::Y, isShow ? 0 : offsetY, kSlideSeconds);
}

void AnimTool::DoRotation(Handle<Node> img, float amount) {
    // Comes before the early return, so a running sweep stops for an empty ring too.
    KillTweens(img);
    // An empty ring would take for ever.
    img->SetActive(amount > 0);
    if (amount <= 0) return;
    // Each sweep leaves the angle at 90, and from there to -270 is one whole turn. The short way
    // would be no turn at all, hence Literal. An amount of 1 takes 0.4 seconds, 0.25 takes 1.6.
    tween::RotateLocal(img, {0, 0, -270}, 0.4f / amount, tween::Turn::Literal).OnComplete([img] {
        img->SetLocalEuler({0, 0, 90});
        img->SetActive(false);
    });
}

Tween AnimTool::DoImageFloat(Handle<Image> fill, float endValue) {
    KillTweens(fill);
    return tween::Fill(fill, endValue, kFillSeconds);
}

void AnimTool::DoMoveX(Handle<Node> rect, float endValue) {
    // Otherwise the end of an earlier sweep could hide the highlight in the middle of this one.
    KillTweens(rect);
    rect->SetActive(true);
    rect->SetAnchoredPosition({0, 0});
    tween::MoveAnchored(rect, tween::X, endValue, kFillSeconds).OnComplete(Hiding(rect));
}

void AnimTool::TextScaleAndMoveY(Handle<Graphic> text, Handle<Graphic> text1, Action callback) {
    constexpr float kHandOver = 0.7f;
    // `text` grows until 0.6 and rises after a delay of 0.1, so kHandOver is the moment it starts
    // to move. It has faded by 1.2, and `text1` then settles to 1 by 1.5.
    Timeline(text)
        .Append(tween::Scale(text->node, 1.1f, 0.6f).SetEase(Ease::OutBack))
        .Append(Rise(text, 0.2f))
        .Insert(kHandOver, Vanish(text))
        .Join(tween::Scale(text1->node, 1.1f, 0.3f).SetEase(Ease::OutBack).OnStart(std::move(callback)))
        .Append(tween::Scale(text1->node, 1, 0.3f));
}

void AnimTool::TextMoveY(Handle<Graphic> text, Action callback) {
    Timeline(text).Append(Rise(text, 0.1f)).Append(Vanish(text)).OnComplete(std::move(callback));
}

}  // namespace framework
