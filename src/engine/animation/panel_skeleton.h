// A skeleton in the interface. Its origin is its node's pivot; scale the node to size it.
#pragma once

#include "engine/animation/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace engine {

class PanelSkeleton : public Graphic, public SkeletonPlayer {
public:
    void Bind(Fields& fields) override;
    void Paint(Painter& painter) override { PaintPose(painter, color); }

    /// Goes on moving while the game is paused.
    bool unscaled = false;

protected:
    void OnWake() override { Wake(node->Id()); }
    void OnUpdate() override;
};

}  // namespace engine
