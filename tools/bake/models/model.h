// Builds a mesh from a <model> element. See docs/models.md.
#pragma once

#include "engine/core/element.h"
#include "engine/render/mesh.h"

namespace bake {

using namespace engine;

/// The game's camera looks down by this many degrees.
inline constexpr float kCameraPitch = 30;
/// Holds every emoji that a model shows, each under its own characters.
inline constexpr std::string_view kEmojiPackage = "decals";

struct Model {
    /// The mesh without its geometry.
    Mesh mesh;
    MeshGeometry geometry;
    /// The yaw at which it is meant to stand in the world.
    float turn = 0;
};

enum class LightEffects { Kept, LeftOut };

/// An Error with the file and line if it is broken.
Model BuildModel(const Element& model, LightEffects lightEffects = LightEffects::Kept);

/// The emoji that a decal shows; empty if it shows another sprite.
std::string EmojiOf(const Mesh::Decal& decal);

}  // namespace bake
