// Everything one frame shows, culled, sorted and batched, with no graphics context involved.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace engine {

class MeshRenderer;
class Renderer;

/// Raised while a draw list is built, with the painter of the interface: screen pixels, later over earlier.
Signal<Painter&>& OnPaintInterface();

class DrawList {
public:
    /// Starts afresh from the world as it stands. Good until the world next changes.
    void Build();
    int DrawCalls() const;

    // For renderers.

    bool Sees(const Bounds& world) const;
    void AddMesh(MeshRenderer& renderer);
    void AddFlat(Renderer& renderer);

    // For the back end, in the order it draws them.

    /// The meshes that share a look; each such group takes one call for its solid triangles and one for the rest.
    struct MeshGroup {
        float whitening = 0, opacity = 1;
        std::vector<const MeshRenderer*> members;
    };
    std::span<const MeshGroup> MeshGroups() const { return {groups.data(), groupCount}; }

    Lighting lighting;
    Mat4 viewProjection{1};
    Vec2 screenSize{0};
    Painter flats, interface;

private:
    struct Flat {
        float depth;
        int order;
        Renderer* renderer;
        const Mesh::Decal* decal;
    };

    void BuildWorld(const Camera& camera);
    MeshGroup& GroupFor(const Material& material);

    Vec3 forward{0, 0, 1};
    std::vector<MeshGroup> groups;
    std::size_t groupCount = 0;
    std::vector<Flat> sorted;
};

}  // namespace engine
