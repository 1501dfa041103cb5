/*
 * Turns each level, drawn in place or kept in a file of its own, into one Cube row for each layer.
 * ReadLayers gets the layers from either source and applies the same checks to both, and
 * TileLevelRows writes them out as elements. AddTileLevels numbers the levels and hands their rows
 * to TableSources::Add, so they are filed like rows written by hand.
 */
#include "bake/balance/tile_levels.h"

#include "tilegame/editor/level_text.h"
#include "tilegame/rules/grid.h"

namespace bake {
namespace {

using namespace tilegame;
using Layers = std::vector<config::Cube_Property>;
using Drawing = std::vector<std::string_view>;

/// A drawing that can't be centred on whole cells is shifted by half a tile, which is what makes layers straddle.
config::Cube_Property Centred(const Drawing& drawing) {
    // The first line sets the width for all. There has to be one, and DrawnLayers sees to that by
    // starting a drawing only when a line has a word for it.
    const int width = static_cast<int>(drawing.front().size()), height = static_cast<int>(drawing.size());
    const int spareColumns = colLenght - width, spareRows = rowLenght - height;
    if (spareColumns < 0 || spareRows < 0) Fail("a layer of {} by {} is larger than the board", width, height);

    // With 3 spare columns, 3 / 2 = 1 whole column goes before the drawing and the odd half is
    // made up by PosX as half of cubeWidth. An even number leaves PosX at 0. Rows work alike, with
    // PosY negative.
    config::Cube_Property layer{.PosX = spareColumns % 2 * cubeWidth / 2, .PosY = -(spareRows % 2) * cubeHight / 2};
    for (int row = 0; row < height; ++row) {
        const std::string_view line = drawing[row];
        if (std::ssize(line) != width || line.find_first_not_of("#.") != line.npos) {
            Fail("\"{}\" should be {} of # and .", line, width);
        }
        for (int column = 0; column < width; ++column) {
            if (line[column] != '#') continue;
            // Cells are numbered along the rows. With 3 spare rows and 2 spare columns, a # in row
            // 0, column 1 becomes (1 + 0) * colLenght + 1 + 1.
            layer.IndexPos.push_back((spareRows / 2 + row) * colLenght + spareColumns / 2 + column);
        }
    }
    return layer;
}

/// The layers stand side by side, so a line's first word belongs to the bottom one.
Layers DrawnLayers(std::string_view text) {
    // The drawings only view the given text, while the layers made from them hold numbers of their
    // own, so nothing points into the text after the return.
    std::vector<Drawing> drawings;
    for (const std::string_view line : SplitLines(text)) {
        const std::vector<std::string_view> words = Words(line);
        // The list grows to the longest line so far. A line with fewer words adds nothing to the
        // upper drawings, which end up with fewer rows and are centred by their own height.
        drawings.resize(std::max(drawings.size(), words.size()));
        for (std::size_t i = 0; i < words.size(); ++i) drawings[i].push_back(words[i]);
    }
    Layers layers;
    std::ranges::transform(drawings, std::back_inserter(layers), Centred);
    return layers;
}

Layers ReadLayers(const Element& level, const Path& folder) {
    const std::string file = level.Get("file", "");
    try {
        const Layers layers = file.empty() ? DrawnLayers(level.text) : ParseLevelLines(ReadTextFile(folder / file));
        if (layers.empty() || layers.size() > kMostLayers) Fail("a level needs 1 to {} layers", kMostLayers);
        if (layers.front().IndexPos.size() < 2) Fail("its bottom layer needs at least two tiles");
        // The spare tile of an odd layer pairs with another's, so a lone one could never be cleared.
        const auto odd =
            std::ranges::count_if(layers, [](const auto& layer) { return layer.IndexPos.size() % 2 == 1; });
        // Layers of 5, 3 and 4 tiles have two odd ones and pass, while 5, 4 and 4 have one and
        // fail. This comes to the same as the even total that CheckTiles asks for.
        if (odd % 2 == 1) Fail("{} layers have an odd number of tiles, which leaves one tile single", odd);
        return layers;
    } catch (const Error& error) {
        // An error from parsing or from the checks above is raised again against the level, led by
        // its file, or by its name if it is drawn in place.
        level.Refuse(fmt::format("{}: {}", file.empty() ? level.Get("name") : file, error.what()));
    }
}

}  // namespace

Rows TileLevelRows(const Element& level, int number, const Path& folder) {
    level.AllowOnly({"name", "file", "pool", "faces", "run"});
    const auto faces = level.Get<std::vector<int>>("faces");
    if (faces.empty()) level.Refuse("faces needs a number");

    Rows rows;
    for (const config::Cube_Property& layer : ReadLayers(level, folder)) {
        const auto column = [](const char* name, int value) { return Element::Attribute{name, fmt::to_string(value)}; };
        // The size is read before the row is added, so it is the layer's index from 0: Layout
        // counts from 1, and the last of the faces serves all further layers. Faces 4 and 6 give
        // three layers the Types 4, 6 and 6.
        rows.push_back({.tag = "Cube",
                        .attributes = {column("ID", number),
                                       column("Layout", static_cast<int>(rows.size()) + 1),
                                       {"IndexPos", fmt::to_string(fmt::join(layer.IndexPos, " "))},
                                       column("PosX", layer.PosX),
                                       column("PosY", layer.PosY),
                                       column("CubeNum", layer.IndexPos.Count()),
                                       column("CubeLibId", level.Get<int>("pool")),
                                       column("Type", faces[std::min(rows.size(), faces.size() - 1)]),
                                       column("TypeNum", level.Get("run", 1))},
                        .where = level.where});
    }
    return rows;
}

void AddTileLevels(Bakery& bakery, TableSources& sources) {
    int number = 0;
    for (const Path& file : bakery.Files("content/levels", ".xml")) {
        Element levels;
        // If loading fails, levels stays empty and the file uses up no numbers.
        bakery.Try([&] { levels = bakery.markup().Load(file); });
        for (const Element& level : levels.children) {
            bakery.Try([&] {
                // The number goes up before the level is read, so a refused level still takes one
                // and those after it keep theirs.
                const Rows rows = TileLevelRows(level, ++number, bakery.Project() / file.parent_path());
                // The root has no chapter, which works only while Cube is a family with a single
                // table.
                sources.Add({.tag = "tables", .children = rows});
            });
        }
    }
}

}  // namespace bake
