/*
 * Adds four component types to the shared registry, so call it before loading content that uses
 * one of them.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/animation/particles.h"
#include "engine/animation/world_skeleton.h"
#include "engine/world/registry.h"

namespace engine {

void RegisterAnimationComponents() {
    Components().Add<WorldSkeleton, PanelSkeleton, Particles, Animator>();
}

}  // namespace engine
