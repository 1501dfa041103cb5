// A low-polygon model in flat colours. Its triangles stay in the package until it is first drawn.
#pragma once

#include <array>
#include <optional>

#include "engine/render/texture.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    /// Times 127. All zero for what ignores the light: shadows, lamps and glows.
    std::array<std::int8_t, 4> normal;
    Color32 color;
};

/// Triangles are clockwise seen from the front; their backs aren't drawn.
struct MeshGeometry {
    Bytes Encode() const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> solid;
    /// Drawn after everything solid, in this order, by their vertices' alpha: contact shadows, glass and glows.
    std::vector<std::uint32_t> blended;
};

class Mesh : public Asset {
public:
    /// A picture on the model, such as a sign or a dish. It is sorted among the figures.
    struct Decal {
        /// "package/name"
        std::string spriteName;
        /// Bottom left, top left, top right, bottom right.
        std::array<Vec3, 4> corners;
        Color color;
        AssetRef<Sprite> sprite;
    };

    /// The asset holds the bounds and decals; the triangles are the entry "<name>.geometry" beside it.
    static constexpr const char* kExtension = "mesh";
    static constexpr const char* kGeometryExtension = "geometry";
    Bytes Encode() const;
    static std::shared_ptr<Mesh> Decode(Bytes bytes, Package& package);

    /// An Error the first time if it is damaged, and empty from then on.
    const MeshGeometry& Geometry() const;
    /// For a mesh made at run time.
    void SetGeometry(MeshGeometry made) { geometry = std::move(made); }

    /// Of the solid part, which is what a click box or a door's hinge goes by.
    Bounds bounds;
    /// Of everything, shadows and decals included.
    Bounds reach;
    std::vector<Decal> decals;

private:
    std::shared_ptr<Package> source;
    mutable std::optional<MeshGeometry> geometry;
};

}  // namespace engine
