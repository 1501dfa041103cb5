/*
 * Rasterizes a glyph on the first Find and packs it into a shared page. An outline glyph goes
 * through FieldOf, which turns oversampled coverage into distances from the edge; a colour glyph
 * is copied as it is, with a margin. Both take room from a Shelves and return a GlyphImage that
 * points into its last page. The face must be open already, since the cache goes straight to
 * Rasterize.
 */
#include "engine/text/glyph_cache.h"

#include <cstring>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 48;
constexpr int kPageSide = Painter::kFieldPageSide, kReach = Painter::kFieldReach;
/// Distances are measured on a finer grid. Odd, so that a field's pixel has one in its middle.
constexpr int kFineness = 3;
constexpr float kFar = 1e9f;
/// Mipmaps shrink a picture for small text; blocks aligned to their coarsest level's pixels don't bleed into each
/// other.
constexpr int kColorPixelsPerEm = 64, kColorPageSide = 512, kColorAlignment = 8, kColorMargin = 4;

/// Squared distances to the nearest seed, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class DistanceGrid {
public:
    DistanceGrid(glm::ivec2 size, float start) : size(size), cells(static_cast<std::size_t>(size.x) * size.y, start) {
        const int longest = std::max(size.x, size.y);
        heights.resize(longest);
        apexes.resize(longest);
        starts.resize(longest);
    }

    float& At(int x, int y) { return cells[y * size.x + x]; }

    /// Only the rows that will be sampled are finished.
    void Spread() {
        // The rows work on what the columns found: a column pass leaves squared distances along y,
        // to which the row pass adds the squared distance along x.
        for (int x = 0; x < size.x; ++x) SpreadAlong(&At(x, 0), size.x, size.y);
        for (int y = kFineness / 2; y < size.y; y += kFineness) SpreadAlong(&At(0, y), 1, size.x);
    }

private:
    // Copies the line into `heights` first, since it is overwritten in place. `apexes` and
    // `starts` then hold the parabolas that are lowest somewhere, from left to right, and the
    // second loop walks back through them. A line without seeds leaves `top` at -1 and stays as it
    // was.
    void SpreadAlong(float* line, int stride, int length) {
        int top = -1;
        for (int i = 0; i < length; ++i) {
            heights[i] = line[static_cast<std::ptrdiff_t>(i) * stride];
            if (heights[i] >= kFar) continue;
            while (top >= 0 && Crossing(apexes[top], i) <= starts[top]) --top;
            ++top;
            starts[top] = top == 0 ? -kFar : Crossing(apexes[top - 1], i);
            apexes[top] = i;
        }
        for (int i = length - 1; i >= 0 && top >= 0; --i) {
            while (starts[top] > static_cast<float>(i)) --top;
            line[static_cast<std::ptrdiff_t>(i) * stride] =
                heights[apexes[top]] + static_cast<float>((i - apexes[top]) * (i - apexes[top]));
        }
    }
    float Crossing(int a, int b) const {
        // Where two parabolas meet: with height 0 at 2 and 8 at 6, (8 + 36 - 4) / 8 = 5, and both
        // are 9 there.
        return (heights[b] - heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    glm::ivec2 size;
    std::vector<float> cells, heights, starts;
    std::vector<int> apexes;
};

Bytes FieldOf(const Typeface::Coverage& coverage, glm::ivec2 size) {
    constexpr int kMargin = kReach * kFineness;
    DistanceGrid toInk(size * kFineness, kFar), toBlank(size * kFineness, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int cover = coverage.pixels[y * coverage.width + x];
            if (cover == 0) continue;
            // How much of a pixel is covered tells where inside it the edge runs.
            const float depth = static_cast<float>(cover) / 255 - 0.5f;
            // A cell with a cover of 51 has depth -0.3: it counts as blank with ink 0.3 away, so
            // it seeds 0.09 here and 0 below. A cover of 204 does the reverse.
            toInk.At(x + kMargin, y + kMargin) = depth < 0 ? depth * depth : 0;
            toBlank.At(x + kMargin, y + kMargin) = cover == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    toInk.Spread();
    toBlank.Spread();

    Bytes field;
    for (int y = kFineness / 2; y < size.y * kFineness; y += kFineness) {
        for (int x = kFineness / 2; x < size.x * kFineness; x += kFineness) {
            // Positive outside the glyph and negative inside. The edge gives 0.5, a point kMargin
            // outside it 0, and one as far inside 1.
            const float outside = std::sqrt(toInk.At(x, y)) - std::sqrt(toBlank.At(x, y));
            field.push_back(ByteOf(0.5f - outside / (2 * kMargin)));
        }
    }
    return field;
}

}  // namespace

const GlyphImage& GlyphCache::Find(const AssetRef<Typeface>& face, unsigned glyph) {
    const auto [entry, added] = images[face].try_emplace(glyph);
    // A blank result is kept too, so a glyph without a picture isn't rasterized again at the next
    // call.
    if (added) entry->second = Make(*face, glyph);
    return entry->second;
}

float GlyphCache::EdgeAt(float ems) {
    // Any lower, and the smoothing of small text would show the corners of each glyph's quad.
    constexpr float kLowest = 0.1f;
    // FieldOf's formula with the fineness cancelled out, so 0 ems gives 0.5.
    return std::max(0.5f - ems * kPixelsPerEm / (2 * kReach), kLowest);
}

GlyphImage GlyphCache::Make(const Typeface& face, unsigned glyph) {
    if (face.IsColor()) return MakeColored(face, glyph);
    const Typeface::Coverage coverage = face.Rasterize(glyph, kPixelsPerEm * kFineness);
    // Rounded up to whole field pixels: 100 fine ones take 34, plus the reach on both sides.
    const glm::ivec2 size = (glm::ivec2(coverage.width, coverage.height) + kFineness - 1) / kFineness + 2 * kReach;
    if (coverage.pixels.empty() || std::max(size.x, size.y) > kPageSide) return {};

    const glm::ivec2 at = fields.Reserve(size, kPageSide, false);
    Texture& page = *fields.pages.back();
    page.WriteField(at.x, at.y, size.x, size.y, FieldOf(coverage, size).data());
    const Vec2 topLeft = Vec2(coverage.left, coverage.top) / float(kFineness) + Vec2(-kReach, kReach);
    const Rect area{(topLeft - Vec2(0, size.y)) / float(kPixelsPerEm),
                    (topLeft + Vec2(size.x, 0)) / float(kPixelsPerEm)};
    return {&page, page.UvOf(at.x, at.y, size.x, size.y), area};
}

GlyphImage GlyphCache::MakeColored(const Typeface& face, unsigned glyph) {
    const Typeface::Coverage coverage = face.Rasterize(glyph, kColorPixelsPerEm);
    const glm::ivec2 inner(coverage.width, coverage.height);
    // Margins first, then up to a multiple of the alignment: 60 becomes 68, then 72. As the sizes
    // are multiples of 8, the pen's positions are too.
    const glm::ivec2 size = (inner + 2 * kColorMargin + kColorAlignment - 1) / kColorAlignment * kColorAlignment;
    if (coverage.pixels.empty() || std::max(size.x, size.y) > kColorPageSide) return {};

    Bitmap block(size.x, size.y);
    for (int y = 0; y < inner.y; ++y) {
        const std::size_t rowBytes = static_cast<std::size_t>(inner.x) * 4;
        std::memcpy(&block.At(kColorMargin, kColorMargin + y), &coverage.pixels[y * rowBytes], rowBytes);
    }
    const glm::ivec2 at = pictures.Reserve(size, kColorPageSide, true);
    Texture& page = *pictures.pages.back();
    page.WritePixels(at.x, at.y, block);
    const Vec2 topLeft(coverage.left, coverage.top);
    const Rect area{(topLeft - Vec2(0, inner.y)) / float(kColorPixelsPerEm),
                    (topLeft + Vec2(inner.x, 0)) / float(kColorPixelsPerEm)};
    return {&page, page.UvOf(at.x + kColorMargin, at.y + kColorMargin, inner.x, inner.y), area, true};
}

// Fills a row from left to right, then starts one below the tallest block so far, then a new page;
// earlier pages aren't tried again. On a side of 512, a block 72 wide with the pen at 480 goes to
// a new row. Neither dimension may exceed `side`, which both callers check first.
glm::ivec2 GlyphCache::Shelves::Reserve(glm::ivec2 size, int side, bool inColor) {
    if (pen.x + size.x > side) pen = {0, bottom};
    if (pages.empty() || pen.y + size.y > side) {
        pages.push_back(inColor ? Texture::MakePicture(side, side) : Texture::MakeField(side, side));
        pen = {0, 0};
        bottom = 0;
    }
    const glm::ivec2 at = pen;
    pen.x += size.x;
    bottom = std::max(bottom, pen.y + size.y);
    return at;
}

}  // namespace engine
