#include "engine/ui/controls/scroll_area.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kFriction = 0.1f;
/// Rates per second.
constexpr float kSpring = 14, kBrake = 30;
/// A fling takes the finger's speed over this many seconds before it lifts, so that a pause before lifting stops it.
constexpr float kFlingWindow = 0.1f;
/// Units a second: a flick that lands in one frame would otherwise throw the list to its end.
constexpr float kFastestFling = 8000;
constexpr float kRestSpeed = 8, kRestDistance = 0.2f;
/// Units a second: slower than this, a row is easy to aim at and a touch presses it.
constexpr float kGlideSpeed = 60;
constexpr float kWheelStep = 110, kWheelSeconds = 0.15f;
constexpr float kShortestThumb = 0.1f;

/// Yields less and less, and never more than the view's length.
float Resisted(float overshoot, float view) {
    constexpr float kGive = 0.55f;
    return view > 0 ? overshoot * kGive * view / (std::abs(overshoot) * kGive + view) : 0;
}

}  // namespace

void ScrollArea::Bind(Fields& fields) {
    BIND(content, horizontal, movement);
    BIND_OPTIONAL(thumb);
}

void ScrollArea::OnWake() {
    node->onLayoutChange.Add(this, [this] { settled = false; });
    content->onLayoutChange.Add(this, [this] { settled = false; });
}

void ScrollArea::OnDisable() {
    dragging = settled = false;
    velocity = 0;
}

float ScrollArea::Offset() const {
    return content->AnchoredPosition()[Axis()] * Direction();
}

float ScrollArea::MaxOffset() const {
    return std::max(content->Size()[Axis()] - node->Size()[Axis()], 0.f);
}

void ScrollArea::MoveTo(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = offset * Direction();
    content->SetAnchoredPosition(position);
    PlaceThumb();
    OnViewChanged();
}

void ScrollArea::ScrollTo(float offset, float seconds) {
    glide.Kill();
    velocity = 0;
    if (offset > 0) FlushLayouts();
    wheelTarget = Limited(offset);
    if (seconds <= 0) return MoveTo(wheelTarget);
    const auto move = [this](float value) { MoveTo(value); };
    glide = tween::Value(this, std::bind_front(&ScrollArea::Offset, this), move, wheelTarget, seconds).Unscaled();
}

void ScrollArea::Reveal(Handle<Node> item, float seconds) {
    RebuildLayout(node);
    const auto beyond = [&](Vec2 corner, Vec2 edge) {
        return (edge - Vec2(node->ToLocal(item->ToWorld(Vec3(corner, 0)))))[Axis()] * Direction();
    };
    const float low = beyond(item->LocalRect().min, node->LocalRect().min);
    const float high = beyond(item->LocalRect().max, node->LocalRect().max);
    if (low * high > 0) ScrollTo(Offset() + (std::abs(low) < std::abs(high) ? low : high), seconds);
}

bool ScrollArea::ClaimsPress() const {
    return !dragging && !settled && std::abs(velocity) > kGlideSpeed;
}

bool ScrollArea::TakesDrag(Vec2 travel) const {
    const bool alongMe = std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
    return alongMe || !node->Parent() || !node->Parent()->GetInParents<ScrollArea>();
}

float ScrollArea::FingerAt(const PointerEvent& event) const {
    return ScreenToLocal(node, event.position)[Axis()] * Direction();
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    glide.Kill();
    dragging = true;
    settled = false;
    velocity = 0;
    // From where the finger landed, so that a quick flick isn't spent reaching the drag threshold.
    grab = Offset() - FingerAt({event.pressPosition, event.pressPosition});
    // The finger left in this frame at the latest.
    trail.clear();
    trail.push_back({Time::RealNow() - Time::RealDelta(), Offset()});
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float wanted = grab + FingerAt(event), limited = Limited(wanted);
    MoveTo(limited + (movement == Movement::Elastic ? Resisted(wanted - limited, node->Size()[Axis()]) : 0));
}

void ScrollArea::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(dragging, false)) return;
    Follow();
    // A finger that never lifted didn't flick.
    velocity = Input::PointerCancelled() ? 0 : FlingSpeed();
}

void ScrollArea::Follow() {
    const double now = Time::RealNow();
    if (trail.size() > 1 && trail.back().time == now) trail.pop_back();
    trail.push_back({now, Offset()});
    while (trail.size() > 2 && trail[1].time <= now - kFlingWindow) trail.pop_front();
}

float ScrollArea::FlingSpeed() const {
    const Sample &from = trail.front(), &to = trail.back();
    if (to.time <= from.time) return 0;
    const auto speed = static_cast<float>((to.offset - from.offset) / (to.time - from.time));
    return std::clamp(speed, -kFastestFling, kFastestFling);
}

bool ScrollArea::OnWheel(float steps) {
    ScrollTo((glide.IsActive() ? wheelTarget : Offset()) - steps * kWheelStep, kWheelSeconds);
    return true;
}

void ScrollArea::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (settled || seconds <= 0 || glide.IsActive()) return;
    if (!dragging) return Coast(seconds);
    Follow();
}

void ScrollArea::Coast(float seconds) {
    const float flung = Offset() + velocity * seconds, limited = Limited(flung);
    float overshoot = movement == Movement::Elastic ? (flung - limited) * std::exp(-kSpring * seconds) : 0;
    velocity *= flung == limited ? std::pow(kFriction, seconds) : std::exp(-kBrake * seconds);
    settled = std::abs(velocity) < kRestSpeed && std::abs(overshoot) < kRestDistance;
    if (settled) velocity = overshoot = 0;
    MoveTo(limited + overshoot);
}

void ScrollArea::PlaceThumb() {
    if (!thumb) return;
    thumb->SetActive(MaxOffset() >= 1);
    if (!thumb->IsActive()) return;
    const float length = std::max(node->Size()[Axis()] / content->Size()[Axis()], kShortestThumb);
    const float progress = Clamp01(Offset() / MaxOffset());
    Vec2 min(0), max(1);
    min[Axis()] = (horizontal ? progress : 1 - progress) * (1 - length);
    max[Axis()] = min[Axis()] + length;
    thumb->SetAnchors(min, max);
}

}  // namespace engine
