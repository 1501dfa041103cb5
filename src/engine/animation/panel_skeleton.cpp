/*
 * Feeds the skeleton's player with each frame's time, real or scaled, and reads the settings of
 * both base classes from content.
 */
#include "engine/animation/panel_skeleton.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace engine {

void PanelSkeleton::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BindPlayer(fields);
    BIND(unscaled);
}

void PanelSkeleton::OnUpdate() {
    Advance(unscaled ? Time::RealDelta() : Time::Delta());
}

}  // namespace engine
