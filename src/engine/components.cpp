/*
 * Adds the physics, pool, audio, camera, rendering and text types to the registry that
 * Components() returns, then calls the interface and animation modules' own functions. Those take
 * no registry, so each has to find it for itself.
 */
#include "engine/components.h"

#include "engine/animation/components.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/touch_camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/input_field.h"
#include "engine/ui/components.h"
#include "engine/world/picking.h"
#include "engine/world/pool.h"
#include "engine/world/registry.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<BoxCollider, RigidBody, NodePool>();
    registry.Add<AudioSource, TouchCamera>();
    registry.Add<Camera, MeshRenderer, SpriteRenderer>();
    registry.Add<Text, InputField>();
    RegisterInterfaceComponents();
    RegisterAnimationComponents();
}

}  // namespace engine
