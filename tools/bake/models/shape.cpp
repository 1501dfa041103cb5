/*
 * Builds meshes by sweeping rows of points. Lathe spins a profile made by AddArc or
 * ProfileThrough, while the box, tube, extrusion and blot lay out their rows themselves. Each adds
 * its vertices row by row and then calls AddGrid, which joins the ones added last, so nothing else
 * may be added in between. Seams and sharp edges are positions added twice, and the triangles
 * without area that this makes are dropped by AddTriangle. Flat faces of free outline go through
 * AddPolygon.
 */
#include "bake/models/shape.h"

#include <numeric>
#include <utility>

#include "engine/core/error.h"

namespace bake {
namespace {

// Compared with twice a triangle's area, and keeps a division from being by 0.
constexpr float kTiny = 1e-7f;
/// The cosine of the sharpest bend that is still shaded as a curve.
constexpr float kSmoothBend = 0.72f;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// On an outline that goes up beside the axis this points outward: from (1, 0) to (1, 2) it gives
// (1, 0).
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Normals 30 degrees apart are averaged and those 45 apart are left alone, the limit being about
// 44. A neighbour of zero, as at the ends of a profile, changes nothing.
Vec2 Blended(Vec2 normal, Vec2 neighbour) {
    return glm::dot(normal, neighbour) > kSmoothBend ? Normalized(normal + neighbour) : normal;
}

/// Twice the area, as a vector across it.
Vec3 AreaOf(std::span<const Vec3> outline) {
    Vec3 sum(0);
    for (std::size_t i = 0; i < outline.size(); ++i) sum += glm::cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum;
}

/// Calls `visit(corner, direction)` round a rectangle's four rounded corners, and once more to close the ring.
void GoRound(Vec2 half, int steps, const std::function<void(Vec2, Vec2)>& visit) {
    // Each corner is visited at both ends of its arc, so corner n starts at visit n * (steps + 1),
    // which RoundedBox relies on for its lids. One step makes 9 visits, the last a repeat of the
    // first.
    for (int i = 0; i <= 4 * (steps + 1); ++i) {
        const int quarter = i / (steps + 1), step = i % (steps + 1);
        visit(half * glm::sign(Direction(90.f * quarter + 45)), Direction(90.f * quarter + 90.f * step / steps));
    }
}

Vec3 Spun(Vec2 point, Vec2 direction) {
    return {point.x * direction.x, point.y, point.x * direction.y};
}

// `facing` is -90 at the start of the arc and 90 at its end, so that the face looks away from the
// solid.
void CapCut(Shape& shape, const Profile& profile, float degrees, float facing, Color color) {
    std::vector<Vec3> outline;
    for (const ProfilePoint& point : profile) outline.push_back(Spun(point.position, Direction(degrees)));
    shape.AddPolygon(outline, Spun({1, 0}, Direction(degrees + facing)), color);
}

}  // namespace

std::uint32_t Shape::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = vertices[a].position;
    // The cross product is as long as twice the area. Where a lathe meets its axis, two corners of
    // a quad coincide: one half is dropped here and the other stays.
    if (glm::length(glm::cross(vertices[b].position - corner, vertices[c].position - corner)) < kTiny) return;
    indices.insert(indices.end(), {a, b, c});
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// With 3 columns the first quad is 0, 1, 4, 3. The last column isn't joined to the first, so a
// closed ring has to repeat its first point.
void Shape::AddGrid(std::size_t rows, std::size_t columns) {
    const std::size_t first = vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::size_t corner = first + row * columns + column;
            AddQuad(corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void Shape::AddPolygon(std::span<const Vec3> outline, Vec3 normal, Color color) {
    std::vector<std::uint32_t> left;
    for (const Vec3 point : outline) left.push_back(Add({point, normal, color}));
    // Taken from the outline and not from `normal`, so that a positive `turn` means a convex
    // corner whichever way round the points go.
    const Vec3 area = AreaOf(outline), across = area / std::max(glm::length(area), kTiny);
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = vertices[a].position;
        return glm::dot(glm::cross(vertices[b].position - corner, vertices[c].position - corner), across);
    };

    // Cuts off one corner at a time, choosing one that has no other point inside it.
    for (std::size_t at = 0, refused = 0; left.size() > 2; at = (at + 1) % left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        const auto isInside = [&](std::uint32_t p) {
            // The triangle's own corners give 0 in one of the first two tests and so don't count.
            // A point on the cut itself, from c to a, does.
            return turn(a, b, p) > kTiny && turn(b, c, p) > kTiny && turn(c, a, p) > -kTiny;
        };
        // A straight corner may pass: its triangle has no area, so AddTriangle drops it.
        if (turn(a, b, c) < -kTiny || std::ranges::any_of(left, isInside)) {
            // After a whole round without a cut nothing would change any more, and the loop would
            // never end.
            if (++refused > left.size()) Fail("the outline crosses itself");
            continue;
        }
        AddTriangle(a, b, c);
        left.erase(left.begin() + at);
        refused = 0;
    }
}

void Shape::Place(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
    // halving y turns (1, 1) into (1, 2), before normalizing. The matrix must have an inverse, so
    // no scale may be 0.
    const Mat3 turn = glm::transpose(glm::inverse(Mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = Transform(matrix, vertex.position);
        vertex.normal = Normalized(turn * vertex.normal);
    }
}

// Corners can't be shared between faces with different normals, so each triangle gets three
// vertices of its own. Indices kept from before mean nothing afterwards.
void Shape::Facet() {
    const std::vector<Vertex> shared = std::exchange(vertices, {});
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = shared[indices[i]], &b = shared[indices[i + 1]], &c = shared[indices[i + 2]];
        Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // The winding isn't fixed, so the old normals decide which side is the front.
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
        for (const Vertex& corner : {a, b, c}) Add({corner.position, normal, corner.color});
    }
    std::iota(indices.begin(), indices.end(), 0);
}

Shape RoundedBox(Vec3 size, float radius, Color color) {
    constexpr float kRadiusPerStep = 0.07f;
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // A radius of 0.025 takes 1 step, 0.1 takes 2 and 0.2 takes 3, the most.
    const int steps = std::min(1 + static_cast<int>(radius / kRadiusPerStep), 3);
    const Vec2 half = Vec2(size.x, size.z) / 2.f - radius;

    Profile edge;
    AddArc(edge, {0, radius}, Vec2(radius), -90, 0, steps);
    AddArc(edge, {0, size.y - radius}, Vec2(radius), 0, 90, steps);
    Shape shape;
    for (const ProfilePoint& point : edge) {
        GoRound(half, steps, [&](Vec2 corner, Vec2 direction) {
            const Vec3 position = Vec3(corner.x, 0, corner.y) + Spun(point.position, direction);
            shape.Add({position, Spun(point.normal, direction), color});
        });
    }
    const std::size_t columns = shape.vertices.size() / edge.size(), quarter = steps + 1;
    shape.AddGrid(edge.size(), columns);
    // The first and last rings have shrunk onto the centres of the four corners' arcs, so one
    // point from each corner makes the lid.
    for (const std::size_t lid : {std::size_t(0), shape.vertices.size() - columns}) {
        shape.AddQuad(lid, lid + quarter, lid + 2 * quarter, lid + 3 * quarter);
    }
    return shape;
}

Profile ProfileThrough(std::span<const Vec2> points) {
    Profile profile;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 normal = RightOf(points[i], points[i + 1]);
        const Vec2 before = i > 0 ? RightOf(points[i - 1], points[i]) : Vec2(0);
        const Vec2 after = i + 2 < points.size() ? RightOf(points[i + 1], points[i + 2]) : Vec2(0);
        // After a gentle bend the previous piece has already added this point with a blended
        // normal. After a sharp one, or at the start, it is added with this piece's own.
        if (glm::dot(normal, before) <= kSmoothBend) profile.push_back({points[i], normal});
        profile.push_back({points[i + 1], Blended(normal, after)});
    }
    return profile;
}

void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction = Direction(Lerp(from, to, static_cast<float>(i) / steps));
        // An ellipse's normal follows the radii swapped: with radii 2 and 1, at 45 degrees it lies
        // along (1, 2). The circle's case also covers radii of 0, as in a box without rounding,
        // where there would be no length to normalize.
        const Vec2 normal = radii.x == radii.y ? direction : glm::normalize(direction * Vec2(radii.y, radii.x));
        profile.push_back({center + direction * radii, normal});
    }
}

Shape Lathe(const Profile& profile, const Spin& spin) {
    const bool isWhole = spin.arc >= 360;
    // Starting half a side on puts a flat side at the front, which makes a four-sided cone a square roof.
    const float step = spin.arc / spin.sides, start = isWhole ? step / 2 - 90 : 0;
    // With several colours each side is a strip with its own vertices, since shared ones would
    // blend the colours. Three colours on 8 sides go 0, 1, 2, 0, 1, 2, 0, 1.
    const int sidesPerStrip = spin.colors.size() > 1 ? 1 : spin.sides;
    Shape shape;
    for (int first = 0; first < spin.sides; first += sidesPerStrip) {
        const Color color = spin.colors[first % spin.colors.size()];
        for (int side = first; side <= first + sidesPerStrip; ++side) {
            const Vec2 direction = Direction(start + step * side);
            for (const auto& [position, normal] : profile) {
                shape.Add({Spun(position, direction), Spun(normal, direction), color});
            }
        }
        shape.AddGrid(sidesPerStrip + 1, profile.size());
    }
    if (!isWhole) {
        CapCut(shape, profile, 0, -90, spin.colors.front());
        CapCut(shape, profile, spin.arc, 90, spin.colors.front());
    }
    return shape;
}

Shape Extrusion(std::span<const Vec2> outline, float depth, Color color) {
    Shape shape;
    std::vector<Vec3> face;
    for (const float side : {-1.f, 1.f}) {
        face.clear();
        for (const Vec2 point : outline) face.emplace_back(point, side * depth / 2);
        shape.AddPolygon(face, {0, 0, side}, color);
    }

    std::vector<Vec2> ring(outline.begin(), outline.end());
    // `face` still holds the side at +z, so a negative area means clockwise. The ring must run
    // counterclockwise for the right of travel to be outward.
    if (AreaOf(face).z < 0) std::ranges::reverse(ring);
    ring.push_back(ring.front());
    const Profile rim = ProfileThrough(ring);
    for (const float side : {-1.f, 1.f}) {
        for (const auto& [position, normal] : rim) shape.Add({{position, side * depth / 2}, {normal, 0}, color});
    }
    shape.AddGrid(2, rim.size());
    return shape;
}

Shape Tube(std::span<const Vec3> path, float radius, int sides, std::span<const Color> colors) {
    const auto headingAt = [&](std::size_t i) {
        const Vec3 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        return Normalized(Normalized(path[i] - before) + Normalized(after - path[i]));
    };
    Shape shape;
    // Must not lie along the heading, or nothing would be left of it below: up, unless the path
    // starts within about 26 degrees of vertical.
    Vec3 across = std::abs(headingAt(0).y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    for (std::size_t length = 0; length + 1 < path.size(); ++length) {
        const Color color = colors[length % colors.size()];
        std::vector<Vec3> rings[2];
        for (const std::size_t end : {0, 1}) {
            // Carrying `across` along the path keeps the tube from twisting.
            const Vec3 heading = headingAt(length + end);
            // Takes out the part along the heading. The next length starts with the same heading,
            // so its first ring lands on this one's last and leaves no gap.
            across = Normalized(across - heading * glm::dot(across, heading));
            for (int side = 0; side <= sides; ++side) {
                const Vec2 direction = Direction(360.f * side / sides);
                const Vec3 normal = across * direction.x + glm::cross(heading, across) * direction.y;
                rings[end].push_back(path[length + end] + normal * radius);
                shape.Add({rings[end].back(), normal, color});
            }
            // The repeated point closes the sheet but has no place in a cap's outline.
            rings[end].pop_back();
        }
        shape.AddGrid(2, sides + 1);
        // Only the ends of the whole path are capped, and only after AddGrid, since a cap adds
        // vertices too.
        if (length == 0) shape.AddPolygon(rings[0], -headingAt(0), color);
        if (length + 2 == path.size()) shape.AddPolygon(rings[1], headingAt(length + 1), color);
    }
    return shape;
}

Shape Blot(Vec2 size, float corner, float blur, Color color) {
    constexpr float kSmallCorner = 0.35f;
    // How far through the blur each ring lies, and how strong it is there.
    constexpr Vec2 kRings[] = {{0, 1}, {0.3f, 0.75f}, {0.65f, 0.25f}, {1, 0}};
    const float most = std::min(size.x, size.y) / 2;
    // Comes before the next line because std::clamp needs a lower bound that isn't above the upper
    // one.
    blur = std::min(blur, most);
    corner = std::clamp(corner, blur, most);

    Shape shape;
    for (int ring = -1; ring < std::ssize(kRings); ++ring) {
        const Vec2 stop = kRings[std::max(ring, 0)];
        GoRound(size / 2.f - corner, corner < kSmallCorner ? 3 : 6, [&](Vec2 center, Vec2 direction) {
            // Ring -1 is the centre, repeated to make a full row. With corner 0.3 and blur 0.2 the
            // others lie 0.1, 0.16, 0.23 and 0.3 from the arc's centre; `corner` is at least
            // `blur`, so none is negative.
            const Vec2 point = ring < 0 ? Vec2(0) : center + direction * (corner - blur * (1 - stop.x));
            shape.Add({{point.x, 0, point.y}, {0, 1, 0}, color.WithAlpha(color.a * stop.y)});
        });
    }
    const std::size_t rows = std::size(kRings) + 1;
    shape.AddGrid(rows, shape.vertices.size() / rows);
    return shape;
}

}  // namespace bake
