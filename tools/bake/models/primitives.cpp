/*
 * Turns the elements of a model into shapes. FindPrimitive looks a tag up in the table, and that
 * row's maker reads the element's attributes, checks them and calls the builders of shape.h. Round
 * things share one path: a maker lays out a profile, then Turned picks the number of sides and
 * spins it. The makers share no state, and a size that isn't above 0, too few points or a wrong
 * number of sides ends in Fail.
 */
#include "bake/models/primitives.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/floor.h"

namespace bake {
namespace {

/// Just enough for an edge to catch the light.
constexpr float kBevel = 0.025f;
/// Up to this many sides are meant to be seen as sides.
constexpr int kMostFacets = 6;

// The componentwise minimum with 0.0001 equals 0.0001 only if no component is smaller, so one test
// serves numbers and vectors: a size of 1 0 1 fails for its middle.
template <class T>
T Positive(const Element& element, std::string_view name) {
    const T value = element.Get<T>(name);
    if (glm::min(value, T(1e-4f)) != T(1e-4f)) Fail("{} must be above 0", name);
    return value;
}

template <class T>
std::vector<T> Points(const Element& element, std::size_t least) {
    const auto points = element.Get<std::vector<T>>("points");
    if (points.size() < least) Fail("<{}> needs at least {} points", element.tag, least);
    return points;
}

// Never empty, which Lathe and Tube need, since they pick a colour by the remainder after dividing
// by the count.
std::vector<Color> Stripes(const Element& element, Color color) {
    const auto stripes = element.Get("stripes", std::vector<Color>());
    return stripes.empty() ? std::vector{color} : stripes;
}

int Sides(const Element& element, int usual) {
    const int sides = element.Get("sides", usual);
    if (sides < 3 || sides > 128) Fail("sides must be from 3 to 128");
    return sides;
}

/// Small things get few sides, since there are many of them and nobody can tell.
int SidesFor(float radius) {
    return radius < 0.08f ? 8 : radius < 0.22f ? 12 : radius < 0.45f ? 16 : radius < 1.2f ? 24 : 36;
}

Shape Turned(const Element& element, const Profile& profile, float radius, Color color) {
    const float arc = std::clamp(element.Get("arc", 360.f), 1.f, 360.f);
    // `sides` counts those of the arc alone. The usual number shrinks with the arc: radius 0.5 has
    // 24 for a full turn and 6 for 90 degrees, while 30 degrees would leave 2 and is raised to 4.
    const int sides = Sides(element, std::max(RoundHalfEven(SidesFor(radius) * arc / 360), 4));
    Shape shape = Lathe(profile, {sides, arc, Stripes(element, color)});
    // By default a full turn has at least 8 sides, so only an explicit `sides` leads here.
    if (sides <= kMostFacets && arc == 360) shape.Facet();
    return shape;
}

Shape MakeBox(const Element& element, Color color) {
    const Vec3 size = Positive<Vec3>(element, "size");
    const bool isThin = std::min({size.x, size.y, size.z}) < 3 * kBevel;
    const float radius = element.Get("round", isThin ? 0 : kBevel);
    const Vec2 taper = element.Get("taper", Vec2(1));
    Shape shape = RoundedBox(size, std::max(radius, 0.f), color);
    for (Shape::Vertex& vertex : shape.vertices) {
        // The box stands on y 0, so its foot keeps its size: with a taper of 0.5, a point halfway
        // up is drawn in to 0.75.
        const Vec2 shrink = Lerp(Vec2(1), taper, vertex.position.y / size.y);
        vertex.position *= Vec3(shrink.x, 1, shrink.y);
    }
    // Tapering moves the points but not the normals; with square edges they are found again from
    // the slanted faces.
    if (radius <= 0 && taper != Vec2(1)) shape.Facet();
    return shape;
}

Shape MakeCylinder(const Element& element, Color color) {
    const float radius = Positive<float>(element, "radius"), height = Positive<float>(element, "height");
    const float top = element.Get("top", element.tag == "cone" ? 0 : radius);
    // A cone that comes to a point has a top of 0, which leaves no rounding and sends it down the
    // sharp path.
    const float round = std::min({element.Get("round", 0.f), radius, top, height / 2});
    if (round <= 0) {
        // `side` is at right angles to the slope from (radius, 0) to (top, height). Each rim
        // appears twice, once with each face's normal, so that its edge stays sharp.
        const Vec2 up(0, 1), side = Normalized(Vec2(height, radius - top));
        const Profile profile{{{0, 0}, -up},         {{radius, 0}, -up},  {{radius, 0}, side},
                              {{top, height}, side}, {{top, height}, up}, {{0, height}, up}};
        return Turned(element, profile, std::max(radius, top), color);
    }
    const int steps = round > 2 * kBevel ? 3 : 1;
    Profile profile{{{0, 0}, {0, -1}}};
    AddArc(profile, {radius - round, round}, Vec2(round), -90, 0, steps);
    AddArc(profile, {top - round, height - round}, Vec2(round), 0, 90, steps);
    profile.push_back({{0, height}, {0, 1}});
    return Turned(element, profile, std::max(radius, top), color);
}

Shape MakeSphere(const Element& element, Color color) {
    const Vec3 radii = Positive<Vec3>(element, "radius");
    const float radius = std::max({radii.x, radii.y, radii.z});
    // Steps for a quarter of the outline, rounded up: 24 sides give 6, so a ball gets 12 from pole
    // to pole.
    const int steps = (Sides(element, SidesFor(radius)) + 3) / 4;
    const bool isDome = element.Get("dome", false);
    Profile profile;
    if (isDome) profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, Vec2(0), Vec2(radius), isDome ? 0 : -90, 90, isDome ? steps : 2 * steps);
    Shape shape = Turned(element, profile, radius, color);
    // Spun at the largest radius, then squeezed to the others.
    shape.Place(glm::scale(Mat4(1), radii / radius));
    return shape;
}

Shape MakeTorus(const Element& element, Color color) {
    const float radius = Positive<float>(element, "radius"), tube = Positive<float>(element, "tube");
    Profile profile;
    AddArc(profile, {radius, 0}, Vec2(tube), -90, 270, tube < 0.05f ? 4 : 8);
    return Turned(element, profile, radius, color);
}

Shape MakeLathe(const Element& element, Color color) {
    auto points = Points<Vec2>(element, 2);
    // Ends that are off the axis are joined to it, which closes the solid: (1, 0) (0.5, 2) becomes
    // (0, 0) (1, 0) (0.5, 2) (0, 2).
    if (points.front().x > 0) points.insert(points.begin(), {0, points.front().y});
    if (points.back().x > 0) points.emplace_back(0, points.back().y);
    // ProfileThrough puts normals to the right of travel, which is outward only on the way up.
    if (points.front().y > points.back().y) std::ranges::reverse(points);
    const float radius = std::ranges::max(points, {}, [](Vec2 point) { return point.x; }).x;
    return Turned(element, ProfileThrough(points), radius, color);
}

Shape MakeRod(const Element& element, Color color) {
    const auto points = Points<Vec3>(element, 2);
    const float radius = Positive<float>(element, "radius"), sag = element.Get("sag", 0.f);
    const int steps = std::max(element.Get("steps", sag == 0 ? 1 : 8), 1);
    std::vector<Vec3> path{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A parabola that is 0 at both ends of a span and `sag` deep in the middle; a quarter
            // of the way along it is 0.75 of that.
            path.push_back(Lerp(points[i], points[i + 1], t) - Vec3(0, 4 * sag * t * (1 - t), 0));
        }
    }
    return Tube(path, radius, Sides(element, radius < 0.04f ? 5 : SidesFor(radius)), Stripes(element, color));
}

Shape MakePrism(const Element& element, Color color) {
    return Extrusion(Points<Vec2>(element, 3), Positive<float>(element, "depth"), color);
}

Shape MakeSlab(const Element& element, Color color) {
    const float height = Positive<float>(element, "height");
    Shape shape = Extrusion(Points<Vec2>(element, 3), height, color);
    // Extrusion is centred on its plane, so once laid flat it is raised by half its height to
    // stand on y 0.
    shape.Place(glm::translate(Mat4(1), {0, height / 2, 0}) * Mat4(RotationFromEuler({90, 0, 0})));
    return shape;
}

Shape MakeShadow(const Element& element, Color) {
    constexpr Color kShade = Color::Hex(0x64346c, 0.22f);
    // Clear of any rug.
    constexpr float kLift = 0.025f;
    const Vec2 size =
        element.Has("radius") ? Vec2(2 * Positive<float>(element, "radius")) : Positive<Vec2>(element, "size");
    const float blur = element.Get("blur", 0.2f);
    // Adding the blur to the size puts the middle of the fade on the edge asked for: size 1 with
    // blur 0.2 is solid to 0.4 from the centre and gone at 0.6. With a radius, the corner is more
    // than Blot allows and is cut to half the size, which gives a circle.
    Shape shape = Blot(size + blur, element.Has("radius") ? size.x + blur : element.Get("round", 0.3f), blur,
                       element.Get("color", kShade));
    shape.Place(glm::translate(Mat4(1), {0, kLift, 0}));
    return shape;
}

Shape MakeHalo(const Element& element, Color color) {
    const float radius = Positive<float>(element, "radius");
    // With a blur as wide as the radius, it fades from the very centre.
    Shape shape = Blot(Vec2(2 * radius), radius, radius, color.WithAlpha(color.a * element.Get("strength", 0.5f)));
    shape.Place(Mat4(RotationFromEuler({-90, 0, 0})));
    return shape;
}

// A cone goes to the cylinder's maker, which tells the two apart by the tag.
constexpr Primitive kPrimitives[] = {
    {"box", "size round taper", MakeBox},
    {"cylinder", "radius height top round sides arc stripes", MakeCylinder},
    {"cone", "radius height top sides arc stripes", MakeCylinder},
    {"sphere", "radius dome sides arc stripes", MakeSphere},
    {"torus", "radius tube sides arc stripes", MakeTorus},
    {"lathe", "points sides arc stripes", MakeLathe},
    {"rod", "points radius sag steps sides stripes", MakeRod},
    {"prism", "points depth", MakePrism},
    {"slab", "points height", MakeSlab},
    {"floor", "size pattern tile colors vary grout gap", MakeFloor},
    {"shadow", "size radius round blur", MakeShadow, Primitive::Kind::Light},
    {"halo", "radius strength", MakeHalo, Primitive::Kind::Light},
};

}  // namespace

// The tag must match exactly. The result points into the constant table, so it stays valid and is
// not to be freed.
const Primitive* FindPrimitive(std::string_view tag) {
    const auto found = std::ranges::find(kPrimitives, tag, &Primitive::tag);
    return found == std::end(kPrimitives) ? nullptr : found;
}

}  // namespace bake
