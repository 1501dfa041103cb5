/*
 * Converts between world positions, screen pixels and clip space, and remembers which camera draws
 * the world. The conversions rest on the node's world matrix and on orthographicSize, so they
 * follow the node as it moves. Screen points are measured from the middle of the view.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

/// How far the camera sees, both ahead and behind: nothing is ever cut off for being too near.
constexpr float kDepthReach = 250;

Handle<Camera> mainCamera;

}  // namespace

Handle<Camera> Camera::Main() {
    return mainCamera && mainCamera->IsLive() ? mainCamera : nullptr;
}

void Camera::Bind(Fields& fields) {
    BIND(orthographicSize, drawsWorld);
    fields.Add("background", lighting.background);
    fields.Add("lightDirection", lighting.direction);
    fields.Add("lit", lighting.lit);
    fields.Add("shaded", lighting.shaded);
    fields.Add("flatTint", lighting.flatTint);
}

void Camera::OnEnable() {
    // The camera enabled last wins. Main still checks that it is live before handing it out.
    if (drawsWorld) mainCamera = this;
}

float Camera::PixelsPerUnit() const {
    // A view 1000 pixels high at size 5 shows 10 units, so 100 pixels each.
    return Screen::Size().y / (2 * orthographicSize);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Mat4& place = node->WorldMatrix();
    // Vector times matrix applies the transpose, which undoes a pure rotation but not a scale.
    const Vec3 seen = (world - Vec3(place[3])) * Mat3(place);
    return {Vec2(seen) * PixelsPerUnit() + Screen::Size() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return node->ToWorld({(Vec2(screen) - Screen::Size() * 0.5f) / PixelsPerUnit(), screen.z});
}

Ray Camera::ScreenRay(Vec2 screen) const {
    return {ScreenToWorld({screen, 0}), node->Forward()};
}

Vec3 Camera::ScreenToGround(Vec2 screen, float height) const {
    const auto [origin, direction] = ScreenRay(screen);
    // From y 10 with direction.y -0.5 down to height 0, the factor is 20. A level ray has no
    // single crossing, so its origin is returned.
    return direction.y == 0 ? origin : origin + direction * ((height - origin.y) / direction.y);
}

Mat4 Camera::ViewProjection() const {
    Mat4 projection(1);
    projection[0][0] = 1 / (orthographicSize * Screen::Aspect());
    projection[1][1] = 1 / orthographicSize;
    projection[2][2] = 1 / kDepthReach;
    return projection * glm::inverse(node->WorldMatrix());
}

Tween tween::CameraSize(Handle<Camera> camera, float size, float seconds) {
    return Value(
        camera, [=] { return camera->orthographicSize; }, [=](float now) { camera->orthographicSize = now; }, size,
        seconds);
}

}  // namespace engine
