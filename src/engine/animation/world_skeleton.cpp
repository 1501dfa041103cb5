#include "engine/animation/world_skeleton.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

constexpr float kUnit = 1 / SpriteRenderer::kCanvasUnitsPerWorldUnit;
/// How far clips may swing beyond the rest pose, as a share of its size.
constexpr float kSwing = 0.5f;
/// Keeps one that points straight at the camera from being stretched without end.
constexpr float kLeastSquash = 0.5f;

}  // namespace

void WorldSkeleton::Bind(Fields& fields) {
    Renderer::Bind(fields);
    BindPlayer(fields);
    BIND(color);
}

void WorldSkeleton::OnUpdate() {
    Advance(Time::Delta());
}

Bounds WorldSkeleton::LocalBounds() const {
    if (!IsReady()) return {};
    const Rect& rest = Data()->bounds;
    const Vec2 margin = rest.Size() * kSwing;
    return {Vec3((rest.min - margin) * kUnit, 0), Vec3((rest.max + margin) * kUnit, 0)};
}

void WorldSkeleton::Paint(Painter& painter) {
    if (!IsReady()) return;
    const Vec3 forward = Camera::Main()->node->Forward();
    Mat4 transform = painter.GetTransform();
    const float squash = glm::length(glm::cross(Normalized(Vec3(transform[1])), forward));
    transform[0] *= kUnit;
    transform[1] *= kUnit / std::max(squash, kLeastSquash);
    transform[3] -= Vec4(forward * Nearer(), 0);
    painter.SetTransform(transform);
    PaintPose(painter, color);
}

}  // namespace engine
