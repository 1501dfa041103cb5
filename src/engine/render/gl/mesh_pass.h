// Draws meshes. Buildings rarely move, so each is put in its place once, in one big buffer, and a whole restaurant
// then takes a single call.
#pragma once

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_objects.h"

namespace engine::gl {

class MeshPass {
public:
    MeshPass();

    /// Brings the buffers up to date with the list.
    void Prepare(const DrawList& list);
    /// The opaque meshes and then their shadows, or else the see-through previews.
    void Draw(const DrawList& list, bool translucent);

private:
    struct Placed {
        Handle<Component> renderer;
        AssetRef<Mesh> mesh;
        std::uint32_t placeVersion = 0, firstVertex = 0;
        bool mirrored = false;
    };
    struct Span {
        std::size_t first, count;
    };

    /// False if the buffer is full.
    bool PlaceAll(const DrawList& list);
    void Upload(const MeshRenderer& renderer, Placed& placed);
    void RebuildIndices(const DrawList& list);

    Program program;
    VertexArray buffers;
    std::unordered_map<const MeshRenderer*, Placed> placedMeshes;
    std::size_t capacity = 0, used = 0;

    /// What the indices were made for, and what this frame wants.
    std::vector<std::uint32_t> shown, wanted;
    /// Two a group: solid, then blended.
    std::vector<Span> spans;
    std::vector<std::uint32_t> indices;
    std::vector<MeshVertex> scratch;
};

}  // namespace engine::gl
