/*
 * Lays pictures out in rows on as few open pages as one at a time, tallest first, and writes the
 * results. PackPages places every picture before it makes a page, since a page is as large as its
 * contents need, and then copies the pixels. AddAtlas names the pages by their index, which is how
 * each sprite finds its texture.
 */
#include "bake/images/atlas.h"

namespace bake {
namespace {

constexpr int kPageSide = 2048;
/// Cells start on whole pixels of the smallest mipmap, so neighbours never share one.
constexpr int kGrid = 8;
constexpr int kPadding = 4;

int CellSide(int side) {
    // Adds the padding on both sides and rounds up to the grid: 100 becomes 108, then 112.
    return (side + 2 * kPadding + kGrid - 1) / kGrid * kGrid;
}

/// The padding repeats the edge, so that a stretched or tiled picture has no faint seam.
void CopyToCell(const Picture& picture, Bitmap& page) {
    const Bitmap& source = picture.bitmap;
    // Covers the whole cell, including what rounding added: a side of 100 runs from -4 to 107, and
    // the clamp repeats the edge outside 0 to 99.
    for (int y = -kPadding; y < CellSide(source.height) - kPadding; ++y) {
        for (int x = -kPadding; x < CellSide(source.width) - kPadding; ++x) {
            page.At(picture.layout.x + x, picture.layout.y + y) =
                source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

}  // namespace

std::vector<Bitmap> PackPages(std::vector<Picture>& pictures) {
    // Pointers are sorted in place of the pictures, because callers hold indices into the list.
    std::vector<Picture*> tallestFirst;
    tallestFirst.reserve(pictures.size());
    for (Picture& picture : pictures) tallestFirst.push_back(&picture);
    std::ranges::stable_sort(tallestFirst, std::greater(), [](const Picture* each) { return each->bitmap.height; });

    std::vector<glm::ivec2> extents;
    glm::ivec2 pen(0);
    for (Picture* picture : tallestFirst) {
        const glm::ivec2 cell(CellSide(picture->bitmap.width), CellSide(picture->bitmap.height));
        // A full row starts the next one at the page's lowest point so far. With cells 1000 wide,
        // the third would end at 3000 and moves down.
        if (!extents.empty() && pen.x + cell.x > kPageSide) pen = {0, extents.back().y};
        // Applies to the first picture too. A cell larger than kPageSide is still placed, and its
        // page grows beyond that side.
        if (extents.empty() || pen.y + cell.y > kPageSide) pen = extents.emplace_back(0);
        picture->page = static_cast<int>(extents.size()) - 1;
        // The place is that of the picture itself, inside the padding.
        picture->layout.x = pen.x + kPadding;
        picture->layout.y = pen.y + kPadding;
        picture->layout.width = picture->bitmap.width;
        picture->layout.height = picture->bitmap.height;
        extents.back() = glm::max(extents.back(), pen + cell);
        pen.x += cell.x;
    }

    std::vector<Bitmap> pages;
    pages.reserve(extents.size());
    for (const glm::ivec2 extent : extents) pages.emplace_back(extent.x, extent.y);
    for (const Picture& picture : pictures) CopyToCell(picture, pages[picture.page]);
    return pages;
}

void AddTexture(Output& output, std::string_view package, std::string_view name, const Bitmap& bitmap) {
    // The size and the pixels are stored under one name, told apart by the extension.
    output.Add<Texture>(package, name, Texture::Encode(bitmap.width, bitmap.height));
    output.Add(package, name, Texture::kPixelsExtension, EncodePng(bitmap));
}

void AddAtlas(Output& output, std::string_view package, std::string_view atlas, std::vector<Picture> pictures) {
    const auto pageName = [&](std::size_t page) { return fmt::format("{}-{}", atlas, page); };
    const std::vector<Bitmap> pages = PackPages(pictures);
    for (std::size_t page = 0; page < pages.size(); ++page) AddTexture(output, package, pageName(page), pages[page]);
    for (const Picture& picture : pictures) {
        output.Add<Sprite>(package, picture.name, Sprite::Encode(pageName(picture.page), picture.layout));
    }
}

}  // namespace bake
