// A skeleton in the scene: a figure, or a stall's moving prop.
#pragma once

#include "engine/animation/skeleton_player.h"
#include "engine/render/renderer.h"

namespace engine {

/// It stands upright in its node's x-y plane, so that meshes hide it as they would a real thing, and is drawn taller
/// by as much as the camera's pitch would squash it. A yaw of 180 mirrors it. 100 of its units make a world unit.
class WorldSkeleton : public Renderer, public SkeletonPlayer {
public:
    void Bind(Fields& fields) override;
    Bounds LocalBounds() const override;
    void Paint(Painter& painter) override;

    Color color;

protected:
    void OnWake() override { Wake(node->Id()); }
    void OnUpdate() override;
};

}  // namespace engine
