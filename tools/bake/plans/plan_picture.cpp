/*
 * Draws a floor plan and its surveyed walks by building an SVG as text and rendering it to a
 * bitmap. The parts are added from the bottom up: white ground, grid, solids, then walks, so a
 * walk stays visible over the furniture that it crosses. SVG's y grows downwards, so each z is
 * negated as it is written.
 */
#include "bake/plans/plan_picture.h"

#include "bake/images/raster.h"

namespace bake {
namespace {

constexpr float kPixelsPerUnit = 32, kBorder = 2;
constexpr int kLabelEvery = 5;

// Starts from the first solid, so the map must have at least one: at() throws otherwise. The edges
// are rounded outwards to whole units, which Grid counts along: solids from 0.5 to 9.5 give -2 to
// 12.
Rect Extent(const FloorMap& map) {
    Rect extent = map.solids.at(0).area;
    for (const Solid& solid : map.solids)
        extent = {glm::min(extent.min, solid.area.min), glm::max(extent.max, solid.area.max)};
    return {glm::floor(extent.min - kBorder), glm::ceil(extent.max + kBorder)};
}

std::string Line(Vec2 from, Vec2 to, const char* color, float width) {
    return fmt::format(R"(<path d="M{} {}L{} {}" stroke="{}" stroke-width="{}"/>)", from.x, -from.y, to.x, -to.y, color,
                       width);
}

std::string Label(Vec2 place, int number) {
    return fmt::format(R"(<text x="{}" y="{}" font-size="0.6">{}</text>)", place.x + 0.1f, -place.y - 0.1f, number);
}

// For each axis, steps over the whole units and draws a line across the full extent of the other
// axis. Multiples of five are darker and carry their number at the low end of the line.
std::string Grid(const Rect& extent) {
    std::string svg;
    for (int axis = 0; axis < 2; ++axis) {
        for (int at = static_cast<int>(extent.min[axis]); at <= extent.max[axis]; ++at) {
            Vec2 from = extent.min, to = extent.max;
            from[axis] = to[axis] = static_cast<float>(at);
            svg +=
                at % kLabelEvery == 0 ? Line(from, to, "#bbb", 0.03f) + Label(from, at) : Line(from, to, "#eee", 0.03f);
        }
    }
    return svg;
}

}  // namespace

Bitmap DrawPlan(const FloorMap& map, const Survey& survey) {
    const Rect extent = Extent(map);
    // The view's top edge is the negated maximum, since the highest z has the lowest y.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}"><rect x="{0}" y="{1}" width="{2}" height="{3}" fill="white"/>)",
        extent.min.x, -extent.max.y, extent.Width(), extent.Height());
    svg += Grid(extent);
    for (const Solid& solid : map.solids) {
        svg +=
            fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}" opacity="0.55"/>)", solid.area.min.x,
                        -solid.area.max.y, solid.area.Width(), solid.area.Height(), solid.floor > 0 ? "#62c" : "#c96");
    }
    for (const Survey::Leg& leg : survey.legs) {
        svg += Line(Flat(leg.from), Flat(leg.to), leg.blocked ? "red" : "#268", leg.blocked ? 0.09f : 0.025f);
    }
    // The extent is in whole units, so nothing is cut off here: 14 units make 448 pixels.
    const glm::ivec2 pixels(extent.Size() * kPixelsPerUnit);
    return RenderSvg(svg + "</svg>", pixels.x, pixels.y);
}

}  // namespace bake
