/*
 * Stores a mesh as two entries, a small one with bounds and decals and a large one with triangles.
 * Decode reads the first and keeps hold of the package, from which Geometry fetches the second on
 * its first call.
 */
#include "engine/render/mesh.h"

#include "engine/assets/library.h"

namespace engine {

Bytes MeshGeometry::Encode() const {
    ByteWriter out;
    // Geometry reads these arrays back in the same order.
    out.WriteArray(vertices);
    out.WriteArray(solid);
    out.WriteArray(blended);
    return std::move(out.bytes);
}

Bytes Mesh::Encode() const {
    ByteWriter out;
    out.Write(bounds);
    out.Write(reach);
    out.WriteCount(decals.size());
    for (const Decal& decal : decals) {
        out.WriteString(decal.spriteName);
        out.Write(decal.corners);
        out.Write(decal.color);
    }
    return std::move(out.bytes);
}

std::shared_ptr<Mesh> Mesh::Decode(Bytes bytes, Package& package) {
    ByteReader in(bytes);
    auto mesh = std::make_shared<Mesh>();
    mesh->source = package.shared_from_this();
    mesh->bounds = in.Read<Bounds>();
    mesh->reach = in.Read<Bounds>();
    mesh->decals.resize(in.ReadCount(sizeof(Decal::corners)));
    for (Decal& decal : mesh->decals) {
        decal.spriteName = in.ReadString();
        decal.corners = in.Read<decltype(decal.corners)>();
        decal.color = in.Read<Color>();
        decal.sprite = LoadAsset<Sprite>(decal.spriteName);
    }
    return mesh;
}

const MeshGeometry& Mesh::Geometry() const {
    if (geometry) return *geometry;
    // Set before anything can fail, so that a failed read isn't tried again with each frame.
    geometry.emplace();
    if (!source) return *geometry;

    const Bytes bytes = source->Read(fmt::format("{}.{}", name, kGeometryExtension));
    ByteReader in(bytes);
    // Braces evaluate from left to right, which the order of the reads depends on.
    MeshGeometry read{in.ReadArray<MeshVertex>(), in.ReadArray<std::uint32_t>(), in.ReadArray<std::uint32_t>()};
    for (const auto* indices : {&read.solid, &read.blended}) {
        // A stray index would reach into another mesh's vertices in the shared buffer, and
        // mirroring walks the indices in whole triangles.
        const bool strays = std::ranges::any_of(*indices, [&](std::uint32_t i) { return i >= read.vertices.size(); });
        if (strays || indices->size() % 3 != 0) Fail("the mesh {}/{} is damaged", packageName, name);
    }
    return *(geometry = std::move(read));
}

}  // namespace engine
