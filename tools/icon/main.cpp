// icon SVG FOLDER SIZE...: draws the desktop's icon at each size, as FOLDER/SIZExSIZE/apps/NAME.png.
#include "bake/images/raster.h"
#include "engine/core/parse.h"

// Reads the SVG once and draws it afresh for each size, rather than scaling one picture.
int main(int count, char** arguments) {
    namespace fs = std::filesystem;
    if (count < 4) {
        fmt::print(stderr, "usage: icon SVG FOLDER SIZE...\n");
        return 2;
    }
    try {
        const fs::path svg = arguments[1], folder = arguments[2];
        const std::string source = engine::ReadTextFile(svg);
        for (int i = 3; i < count; ++i) {
            int side = 0;
            engine::Parse(arguments[i], side);
            // Sizes are checked one at a time, so pictures for those before a bad one are already
            // written.
            if (side < 1 || side > engine::Bitmap::kMaxSide) engine::Fail("{} is no size for an icon", arguments[i]);
            // For art/game.svg, folder out and size 64 this is out/64x64/apps/game.png.
            const fs::path file = folder / fmt::format("{0}x{0}", side) / "apps" / (svg.stem().string() + ".png");
            fs::create_directories(file.parent_path());
            engine::WriteFile(file, engine::EncodePng(bake::RenderSvg(source, side, side)));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "icon: {}\n", error.what());
        return 1;
    }
    return 0;
}
