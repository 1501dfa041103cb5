/*
 * Scales the interface layer against the camera's zoom and turns scene points into places in it.
 * In each layout phase the scale is set before onFollow is raised, so followers place themselves
 * at the current scale.
 */
#include "scene/camera/screen_to_world_mgr.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/world/fields.h"

namespace scene {

void ScreenToWorldMgr::Bind(Fields& fields) {
    BIND(FollowParentTrans, canvasScale);
}

void ScreenToWorldMgr::OnWake() {
    OnPhase(Phase::Layout).Add(this, [this] {
        SetScale();
        onFollow.Raise();
    });
}

void ScreenToWorldMgr::SetScale() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    // A camera not measured before sets the reference size, so a new scene's camera starts at
    // canvasScale again.
    if (std::exchange(measured, camera) != camera) CarmerOriginalOrthographicSize = camera->orthographicSize;
    // With canvasScale 1.6 and a starting size of 10, zooming in to 5 gives 3.2.
    TargetScale = Vec3(canvasScale * CarmerOriginalOrthographicSize / camera->orthographicSize);
    FollowParentTrans->SetLocalScale(TargetScale);
}

float ScreenToWorldMgr::FollowerScale() const {
    constexpr float kMostGrowth = 1.25f;
    const float grown = FollowParentTrans->LocalScale().x / canvasScale;
    // At a layer scale of 3.2, grown is 2 and the answer 0.625, which leaves the follower at 1.25
    // times its starting size.
    return grown > kMostGrowth ? kMostGrowth / grown : 1.f;
}

Vec2 ScreenToWorldMgr::GetUILocalPostion(Vec3 world) const {
    const Handle<Camera> camera = Camera::Main();
    return camera ? ScreenToLocal(FollowParentTrans, Vec2(camera->WorldToScreen(world))) : Vec2(0);
}

void ScreenToWorldMgr::AddChild(Handle<Node> child) const {
    child->SetParent(FollowParentTrans, Keep::Local);
    child->SetLocalScale(1);
    child->SetLocalPosition(Vec3(0));
}

}  // namespace scene
