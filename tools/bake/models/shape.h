// Coloured triangles, and the ways of making them that every primitive is built from.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bake {

using namespace engine;

/// Triangles may be given either way round: the front is the side that their normals point to.
struct Shape {
    struct Vertex {
        Vec3 position, normal;
        Color color;
    };

    std::uint32_t Add(const Vertex& vertex);
    /// One without area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Joins the last `rows` x `columns` vertices into a sheet.
    void AddGrid(std::size_t rows, std::size_t columns);
    /// Flat, and not necessarily convex. An Error if its outline crosses itself.
    void AddPolygon(std::span<const Vec3> outline, Vec3 normal, Color color);

    void Place(const Mat4& matrix);
    /// Gives each triangle its own normal, for the look of cut stone.
    void Facet();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Stands on the origin.
Shape RoundedBox(Vec3 size, float radius, Color color);

/// A point of an outline that is spun about the y axis: x is the distance from the axis.
struct ProfilePoint {
    Vec2 position, normal;
};
using Profile = std::vector<ProfilePoint>;

/// From the bottom up. Gentle bends are smoothed and sharp ones stay sharp.
Profile ProfileThrough(std::span<const Vec2> points);
/// Adds part of an ellipse; angles are degrees up from level.
void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps);

struct Spin {
    int sides = 16;
    /// Degrees, from +x round the back (+z).
    float arc = 360;
    /// Given to the sides in turn.
    std::vector<Color> colors;
};
Shape Lathe(const Profile& profile, const Spin& spin);

/// An outline in the x-y plane, made thick along z, half to each side.
Shape Extrusion(std::span<const Vec2> outline, float depth, Color color);
/// Its lengths take the colours in turn.
Shape Tube(std::span<const Vec3> path, float radius, int sides, std::span<const Color> colors);
/// Level, and fading out over the last `blur` of its size; `corner` is the radius of its corners.
Shape Blot(Vec2 size, float corner, float blur, Color color);

}  // namespace bake
