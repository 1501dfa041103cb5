/*
 * Draws sprites from markup and packs pictures into pages, checking single pixels of the result
 * and the line given in errors.
 */
#include "bake/images/image_baker.h"
#include "support/engine_test.h"

namespace bake {
namespace {

Picture Draw(std::string_view xml) {
    return DrawPicture(Markup::Parse(xml, "sheet.xml"));
}

TEST(Images, ShapesAreDrawnAtDoubleDensityWithTheirOutline) {
    const Picture picture = Draw(R"(<sprite name="a" size="20 10" border="3 2" outline="2" outlineColor="#00f">
        <rect x="5" width="10" height="10" fill="#f00"/></sprite>)");
    // The sprite is 20 wide and drawn at 40 pixels, while its border stays in the sprite's own
    // units.
    ASSERT_EQ(picture.bitmap.width, 40);
    EXPECT_EQ(picture.layout.border, Vec4(3, 2, 3, 2));
    EXPECT_EQ(picture.bitmap.At(10, 10), (Color32{255, 0, 0, 255}));
    // The shape starts at pixel 10 and its outline of 2 is 4 pixels wide, so it covers 6 to 9 and
    // leaves 5 clear.
    EXPECT_EQ(picture.bitmap.At(6, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(picture.bitmap.At(5, 10).a, 0);
}

TEST(Images, EmojiKeepTheirColour) {
    const Color32 middle = Draw(R"(<sprite name="a" size="32" emoji="🟥"/>)").bitmap.At(32, 32);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 100);
}

TEST(Images, BrokenSpritesNameTheirLine) {
    for (const char* rest : {R"(emoji="x")", R"(emoji="🍜🍜")", R"(emoji="🍜" size="0")", R"(emojo="🍜")", ""}) {
        EXPECT_THAT([&] { Draw(fmt::format("\n<sprite name='a' {}/>", rest)); }, FailsWith("sheet.xml:2")) << rest;
    }
}

TEST(Images, PackedPicturesStayWholeAcrossPages) {
    std::vector<Picture> pictures;
    for (std::uint8_t i = 1; i <= 12; ++i) {
        Picture& picture = pictures.emplace_back(Picture{"", Bitmap(500 + 37 * i, 900 - 41 * i), {}});
        std::ranges::fill(picture.bitmap.pixels, Color32{i, 0, 0, 255});
    }
    const std::vector<Bitmap> pages = PackPages(pictures);
    EXPECT_GT(pages.size(), 1u);
    for (const auto& [name, bitmap, at, page] : pictures) {
        // Pixels just outside each corner must repeat the picture's own colour, so its edge
        // doesn't blend with a neighbour.
        for (const int x : {at.x - 1, at.x + at.width}) {
            for (const int y : {at.y - 1, at.y + at.height}) EXPECT_EQ(pages[page].At(x, y), bitmap.At(0, 0));
        }
    }
}

}  // namespace
}  // namespace bake
