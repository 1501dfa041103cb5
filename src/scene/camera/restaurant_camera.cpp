/*
 * Adds gliding and following to the touch camera. Both events work out a spot with
 * GetCameraTargetPos and go there with GlideTo, which ends the glide before it. A follow begins
 * with such a glide, and followTf is set only when that ends; from then on OnLateUpdate places the
 * camera anew each frame, before the base class has its turn.
 */
#include "scene/camera/restaurant_camera.h"

#include "engine/core/clock.h"
#include "framework/panels/ui_common_util.h"

namespace scene {
namespace {

constexpr float kCatchUpSeconds = 1.5f;

}  // namespace

void RestaurantCamera::OnStart() {
    Events().RegisterEvent(EventKey::MoveCamerToTargetPos, this, &RestaurantCamera::MoveCamerToTargetPos);
    Events().RegisterEvent(EventKey::CameraFollow, this, &RestaurantCamera::CameraFollow);
}

void RestaurantCamera::OnLateUpdate() {
    // Holds back following and touch, but doesn't stop a glide that is under way.
    if (!m_canMoveCamera) return;
    if (followTf) MMoveCamerToTargetPos(followTf->Position());
    TouchCamera::OnLateUpdate();
}

Vec3 RestaurantCamera::Framing(Vec3 point) const {
    // Looking down at 30 degrees, the line of sight is twice as long as its drop.
    const float height = node->Position().y;
    // From height 10 and a point at 0, this goes back 20 along a view that drops 0.5 per unit,
    // which ends at 10 again.
    const Vec3 behind = point - 2 * (height - point.y) * node->Forward();
    return {behind.x, height, behind.z};
}

Vec3 RestaurantCamera::GetCameraTargetPos(Vec3 point) const {
    const Vec2 drift = ScrollVelocity() * Time::Delta();
    // Clamped last, so that the drift can't carry the result over the boundary.
    return ClampToBoundary(Framing(point) - Vec3(drift.x, 0, drift.y));
}

Tween RestaurantCamera::GlideTo(Vec3 position, float seconds) {
    glide.Kill();
    StopScrolling();
    return glide = tween::Move(node, position, seconds);
}

void RestaurantCamera::MoveCamerToTargetPos(CameraMoveData move) {
    GlideTo(GetCameraTargetPos(move.pos), move.moveTime).SetEase(Ease::OutQuart);
}

void RestaurantCamera::CameraFollow(const Payload& target) {
    const auto* given = std::any_cast<Handle<Node>>(&target);
    // An empty payload, one of another type or an empty handle ends the following.
    const Handle<Node> followed = given ? *given : nullptr;
    // Otherwise an earlier glide could still complete and set followTf to its old target.
    followGlide.Kill();
    followTf = nullptr;
    UICommonUtil::SetMaskShow(static_cast<bool>(followed));
    if (!followed) return;
    followGlide = GlideTo(GetCameraTargetPos(followed->Position()), kCatchUpSeconds);
    followGlide.SetEase(Ease::OutQuart).OnComplete([this, followed] {
        UICommonUtil::SetMaskShow(true);
        followTf = followed;
    });
}

}  // namespace scene
