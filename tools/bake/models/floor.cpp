/*
 * Lays a floor as rows of flat patches around the origin, all facing up. MakeFloor walks rows
 * along z and columns along x, and cuts each tile to the floor's rectangle. The helpers depend on
 * nothing but their arguments, so the same element gives the same floor every time.
 */
#include "bake/models/floor.h"

namespace bake {
namespace {

enum class Pattern { Plain, Checker, Stripes, Planks, Bricks, Mosaic };

constexpr float kTileLift = 0.002f;
constexpr float kMostTiles = 20000;

/// From 0 to 1, and the same for a tile at every bake.
float Scatter(int column, int row, std::uint32_t salt) {
    std::uint32_t hash = static_cast<std::uint32_t>(column) * 0x9e3779b1u + static_cast<std::uint32_t>(row) + salt;
    for (const std::uint32_t factor : {0x85ebca6bu, 0xc2b2ae35u}) hash = (hash ^ hash >> 15) * factor;
    return static_cast<float>(hash >> 16) / 65536;
}

Vec2 UsualTile(Pattern pattern, Vec2 size) {
    switch (pattern) {
        case Pattern::Plain: return size;
        case Pattern::Stripes: return {size.x, 0.5f};
        case Pattern::Planks: return {2.4f, 0.4f};
        case Pattern::Bricks: return {0.8f, 0.4f};
        default: return Vec2(0.7f);
    }
}

/// How far a row is slid along, in tiles.
float Stagger(Pattern pattern, int row) {
    // Five rows pass before the joints line up again: 0, 0.4, 0.8, 0.2, 0.6.
    if (pattern == Pattern::Planks) return static_cast<float>(row * 2 % 5) / 5;
    return pattern == Pattern::Bricks && row % 2 == 1 ? 0.5f : 0;
}

std::size_t ColorIndex(Pattern pattern, int column, int row, std::size_t count) {
    if (pattern == Pattern::Checker) return (column + row) % count;
    if (pattern == Pattern::Stripes) return row % count;
    // Scatter stays below 1, at most 65535/65536, so the index stays below count.
    return static_cast<std::size_t>(Scatter(column, row, 0) * count);
}

void AddPatch(Shape& shape, Rect area, float height, Color color) {
    // A tile narrower than its gap, or a sliver left at the rim, comes out inside out and is
    // dropped.
    if (area.Width() <= 0 || area.Height() <= 0) return;
    for (const float z : {area.min.y, area.max.y}) {
        for (const float x : {area.min.x, area.max.x}) shape.Add({{x, height, z}, {0, 1, 0}, color});
    }
    shape.AddGrid(2, 2);
}

}  // namespace

Shape MakeFloor(const Element& element, Color color) {
    const auto size = element.Get<Vec2>("size");
    const auto pattern = element.Get("pattern", Pattern::Plain);
    const Vec2 tile = element.Get("tile", UsualTile(pattern, size));
    const auto colors = element.Get("colors", std::vector{color});
    if (colors.empty()) Fail("colors is empty");
    if (tile.x <= 0 || tile.y <= 0 || size.x * size.y > kMostTiles * tile.x * tile.y) Fail("the tiles are too small");

    Shape shape;
    const Rect whole{-size / 2.f, size / 2.f};
    const float gap = element.Has("grout") ? element.Get("gap", 0.03f) : 0, vary = element.Get("vary", 0.f);
    if (gap > 0) AddPatch(shape, whole, -kTileLift, element.Get<Color>("grout"));
    for (int row = 0; row * tile.y < size.y; ++row) {
        // A slid row starts left of the floor and may need one more column. In odd rows, bricks
        // 0.8 long on a floor 1.6 wide start at -0.4, 0.4 and 1.2 from its edge, and the outer two
        // are cut to half.
        for (int column = 0; (column - Stagger(pattern, row)) * tile.x < size.x; ++column) {
            const Vec2 from = whole.min + Vec2(column - Stagger(pattern, row), row) * tile;
            const Vec2 to = whole.min + Vec2(column + 1 - Stagger(pattern, row), row + 1) * tile;
            // Another salt than ColorIndex uses, so that a tile's tone doesn't follow from its
            // color.
            const float tone = 1 - vary * Scatter(column, row, 1000);
            AddPatch(shape, whole.Intersection({from + gap / 2, to - gap / 2}), 0,
                     colors[ColorIndex(pattern, column, row, colors.size())] * Color{tone, tone, tone});
        }
    }
    return shape;
}

}  // namespace bake
