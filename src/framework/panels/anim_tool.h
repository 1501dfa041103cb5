// The ready-made animations that screens share. Each starts at once; nobody waits for it.
#pragma once

#include "engine/world/tween.h"
#include "framework/base/singleton.h"

namespace engine {
class Graphic;
class Image;
class OpacityGroup;
}  // namespace engine

namespace framework {

class AnimTool : public SingleClass<AnimTool> {
public:
    // Rewards fly to their counter, hide on arrival, and make the counter swell.

    void DiamondRotateAnim(Handle<Node> self, Handle<Node> target, float offset);
    /// Backs off by `offset` before it flies.
    void GoldRotateAnim(Handle<Node> self, Handle<Node> target, float offset);
    void SpiceFlyAnim(Handle<Node> self, Handle<Node> target);
    /// An arc that peaks `offsetY` above its end, where the object hides.
    void Parabola(Handle<Node> tf, Vec3 ePoint, Action action, float offsetY);

    /// A pulse.
    void GraphicScale(Handle<Graphic> UI, float endValue);
    /// Cuts off its own previous run.
    void DoScaleAnim(Handle<Node> UI, float x, float y, float duration, Action tween = {});
    void DoUIMove(Handle<Node> rect, float endValue);
    void MoveAndFade(Handle<Node> rect, float moveValue, float fadeValue, Action onComplete = {});
    /// In, and out again after `delayTime`.
    Tween BubbleFade(Handle<OpacityGroup> canvas, float delayTime, Action onComplete = {});
    void TopUIMove(Handle<Node> canvas, bool isShow, float offsetY);

    /// A light that sweeps once round a ring, slower the lower `amount` is.
    void DoRotation(Handle<Node> img, float amount);
    Tween DoImageFloat(Handle<Image> fill, float endValue);
    /// A highlight that sweeps along a bar and hides.
    void DoMoveX(Handle<Node> rect, float endValue);

    /// `text` floats away as `text1` pops in; the callback runs at that moment.
    void TextScaleAndMoveY(Handle<Graphic> text, Handle<Graphic> text1, Action callback);
    void TextMoveY(Handle<Graphic> text, Action callback);

private:
    Timeline seq;
};

}  // namespace framework
