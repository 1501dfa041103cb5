/*
 * Blocks touches outside the tutorial's target and paints a shade with a round hole that shrinks
 * onto it. Play stores the target and has InitData choose the starting radius; PlayShrinkAnim
 * moves that radius on each update, and Paint reads it. GuideObjClick separately passes on presses
 * of its own box.
 */
#include "screens/main/tutorial/guide_ctrl.h"

#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/world/fields.h"
#include "engine/world/picking.h"

namespace screens {
namespace {

constexpr int kCircleSides = 48;
constexpr float kSoftEdge = 46;

/// The colour runs from `inside` at the radius `from` to `outside` at `to`.
void DrawBand(Painter& painter, Vec2 center, float from, Color inside, float to, Color outside) {
    const auto corner = [=](int side, float radius, Color color) {
        const float angle = glm::radians(360.f * side / kCircleSides);
        return Painter::Corner{center + radius * Vec2(std::cos(angle), std::sin(angle)), Vec2(0), color};
    };
    for (int side = 0; side < kCircleSides; ++side) {
        const Painter::Corner near = corner(side, from, inside), far = corner(side + 1, to, outside);
        const std::array triangles{near, corner(side, to, outside), far, near, far, corner(side + 1, from, inside)};
        painter.DrawTriangles(nullptr, triangles);
    }
}

}  // namespace

void GuideCtrl::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND(ShrinkTime);
}

void GuideCtrl::Play(Handle<Node> target) {
    SetTargetImage(target);
    // Set before InitData, which reads it to choose between the wide start and the final radius.
    ShowAnim = true;
    InitData();
}

bool GuideCtrl::IsRaycastLocationValid(Vec2 screenPoint) const {
    // False lets the touch pass through this cover; with no target, every touch is caught.
    return !Target || !ContainsScreenPoint(Target, screenPoint);
}

void CircleGuideCtrl::InitData() {
    mCurrentRadius = ShowAnim ? glm::length(node->Size()) : mRadius;
    shrinkVelocity = 0;
}

// A critically damped spring, solved exactly.
void CircleGuideCtrl::PlayShrinkAnim() {
    if (!ShowAnim) return;
    // ShrinkTime must not be 0. Starting from rest, (1 + 2) * e^-2, or about 41% of the gap,
    // remains after ShrinkTime, however the frames divide it.
    const float stiffness = 2 / ShrinkTime, decay = std::exp(-stiffness * Time::Delta());
    const float gap = mCurrentRadius - mRadius;
    const float pull = (shrinkVelocity + stiffness * gap) * Time::Delta();
    shrinkVelocity = (shrinkVelocity - stiffness * pull) * decay;
    mCurrentRadius = mRadius + (gap + pull) * decay;
}

void CircleGuideCtrl::Paint(Painter& painter) {
    if (!Target || !Target->IsActive()) return;
    const Vec2 center(node->ToLocal(Target->Position()));
    // The soft edge straddles the radius: at 140 the shade is clear at 117 and full at 163.
    const float edge = mCurrentRadius + kSoftEdge / 2;
    DrawBand(painter, center, edge - kSoftEdge, color.WithAlpha(0), edge, color);
    DrawBand(painter, center, edge, color, edge + glm::length(node->Size()), color);
}

void GuideObjClick::OnWake() {
    node->Get<BoxCollider>()->onPress.Add(this, [this] {
        // Looked up at the press, so the action may be set after the component has woken.
        if (onHandle) onHandle();
    });
}

}  // namespace screens
