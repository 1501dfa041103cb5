#include "engine/camera/touch_camera.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

/// Of the screen's diagonal. Less travel than this is a tap, which mustn't nudge the view.
constexpr float kDragThreshold = 0.01f;
/// How far past a zoom limit a pinch can stretch, as a factor.
constexpr float kPinchOvershoot = 1.15f;
constexpr float kZoomPerWheelStep = 1.14f;
/// Per second.
constexpr float kWheelRate = 14, kSpringRate = 12, kVelocityRate = 30;
/// In view heights a second.
constexpr float kFastestGlide = 5, kSlowestGlide = 0.01f;
constexpr float kCloseEnough = 0.002f;

/// The share of what is left that an approach at this rate covers in this frame.
float Share(float rate) {
    return 1 - std::exp(-rate * Time::RealDelta());
}

template <class T>
T Approach(T from, T to, float rate) {
    return glm::distance(from, to) < kCloseEnough ? to : Lerp(from, to, Share(rate));
}

}  // namespace

void TouchCamera::Bind(Fields& fields) {
    BIND(minZoom, maxZoom, boundaryMin, boundaryMax, autoScrollDamp);
}

void TouchCamera::SetZoom(float size) {
    GetCamera().orthographicSize = size;
    wheelSteps = 0;
}

Vec3 TouchCamera::ClampToBoundary(Vec3 position) const {
    const Vec3 forward = node->Forward();
    const Vec3 seen = forward.y < 0 ? position - forward * (position.y / forward.y) : position;
    const Vec2 middle(seen.x, seen.z);
    const Vec2 shift = glm::clamp(middle, boundaryMin, boundaryMax) - middle;
    return position + Vec3(shift.x, 0, shift.y);
}

void TouchCamera::OnLateUpdate() {
    if (Input::PointerPressed() && !Pointer::BeganOnInterface()) {
        grip = Grip::Resting;
        StopScrolling();
    }
    if (grip != Grip::None) FollowFingers();
    FollowWheel();
    if (grip == Grip::Dragging) return;
    Glide();
    SpringBack();
}

void TouchCamera::OnDisable() {
    grip = Grip::None;
    wheelSteps = 0;
    StopScrolling();
}

void TouchCamera::FollowFingers() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) {
        grip = Grip::None;
        return;
    }
    // A finger that never lifted didn't flick the floor.
    if (touches[0].cancelled) {
        grip = Grip::None;
        return StopScrolling();
    }
    const bool pinching = touches.size() > 1;
    const Touch &first = touches[0], &second = touches[pinching ? 1 : 0];
    Vec2 from = (first.previousPosition + second.previousPosition) / 2.f;
    const Vec2 to = (first.position + second.position) / 2.f;

    const bool starting = grip == Grip::Resting;
    if (starting && !pinching) {
        from = first.pressPosition;
        if (glm::distance(from, to) <= glm::length(Screen::Size()) * kDragThreshold) return;
    }
    grip = Grip::Dragging;
    const Vec3 pull = GetCamera().ScreenToGround(to) - GetCamera().ScreenToGround(from);
    MoveBy(-pull);

    if (pinching) {
        StopScrolling();
        const float span = glm::distance(first.position, second.position);
        const float spanBefore = glm::distance(first.previousPosition, second.previousPosition);
        if (span > 1 && spanBefore > 1) Pinch(spanBefore / span, to);
    } else if (Time::RealDelta() > 0 && !(first.ended && to == from)) {
        // A quick flick may be over in the frame its drag begins, and lifting a finger doesn't slow the floor.
        const Vec2 speed = Vec2(pull.x, pull.z) / Time::RealDelta();
        velocity = starting ? speed : Lerp(velocity, speed, Share(kVelocityRate));
    }
}

void TouchCamera::Pinch(float ratio, Vec2 around) {
    ZoomAround(glm::clamp(Zoom() * ratio, minZoom / kPinchOvershoot, maxZoom * kPinchOvershoot), around);
}

void TouchCamera::FollowWheel() {
    if (Input::Wheel() != 0 && !HitTestInterface(Input::WheelPosition())) {
        wheelSteps += Input::Wheel();
        wheelPoint = Input::WheelPosition();
    }
    if (wheelSteps == 0) return;
    const float left = Approach(wheelSteps, 0.f, kWheelRate);
    const float wanted = Zoom() * std::pow(kZoomPerWheelStep, left - wheelSteps);
    const float allowed = glm::clamp(wanted, minZoom, maxZoom);
    wheelSteps = allowed == wanted ? left : 0;
    ZoomAround(allowed, wheelPoint);
}

void TouchCamera::Glide() {
    const float viewHeight = 2 * Zoom(), speed = glm::length(velocity);
    if (speed < kSlowestGlide * viewHeight) return StopScrolling();
    velocity *= std::min(1.f, kFastestGlide * viewHeight / speed) * (1 - Share(autoScrollDamp / 100));
    MoveBy(-Vec3(velocity.x, 0, velocity.y) * Time::RealDelta());
}

void TouchCamera::SpringBack() {
    GetCamera().orthographicSize = Approach(Zoom(), glm::clamp(Zoom(), minZoom, maxZoom), kSpringRate);
    const Vec3 position = node->Position();
    node->SetPosition(Approach(position, ClampToBoundary(position), kSpringRate));
}

void TouchCamera::ZoomAround(float size, Vec2 screenPoint) {
    Camera& camera = GetCamera();
    const Vec3 before = camera.ScreenToGround(screenPoint);
    camera.orthographicSize = size;
    MoveBy(before - camera.ScreenToGround(screenPoint));
}

void TouchCamera::MoveBy(Vec3 step) {
    // A camera that is already outside may stay as far out as it is, so that touching it never makes it jump.
    const Vec3 position = node->Position();
    const Vec3 wanted = position + Vec3(step.x, 0, step.z);
    const Vec3 inside = ClampToBoundary(wanted);
    node->SetPosition(glm::clamp(wanted, glm::min(position, inside), glm::max(position, inside)));
}

}  // namespace engine
