// The tile game's levels can be dealt, with every face in pairs.
#include "bake/balance/rules.h"

namespace bake {
namespace {

// Cells are numbered from 0, so the last of the 88 is 87.
constexpr int kCells = 8 * 11;

void CheckLayer(Rules& rules, const RowView& layer) {
    const std::vector<int> listed = layer.Ints("IndexPos");
    // The set is sorted and drops repeats: cells 7, 7 and 8 leave two of three, which gives the
    // repeat away. Its ends are the lowest and highest cell, and may only be read once it is known
    // not to be empty.
    const std::set<int> cells(listed.begin(), listed.end());
    rules.Require(!cells.empty() && cells.size() == listed.size() && *cells.begin() >= 0 && *cells.rbegin() < kCells,
                  layer, "cells must be distinct, from 0 to 87");

    const RowView* faces = rules.Table("CubeConfig").Find("ID", layer.Int("CubeLibId"));
    rules.Require(faces && layer.Int("Type") >= 1 && layer.Int("Type") <= faces->Count("BoxIds"), layer,
                  "Type must be from 1 to the size of its face set");
    rules.Require(layer.Int("TypeNum") >= 1, layer, "TypeNum must be at least 1");
}

}  // namespace

void CheckTiles(Rules& rules) {
    rules.RequireUnique(rules.Table("CubeItem"), "ID");
    for (const RowView& set : rules.Table("CubeConfig")) {
        for (const int face : set.Ints("BoxIds")) {
            rules.Require(rules.Table("CubeItem").Find("ID", face), set, fmt::format("there is no face {}", face));
        }
    }

    const RowList& layers = rules.Table("Cube");
    rules.RequirePositive(layers, "ID");
    rules.RequireNeverFalls(layers, "ID");
    // The IDs never fall, so the last one is the highest. IDs 1, 1 and 3 make this look for 1, 2
    // and 3 and complain of 2. An empty table still looks for level 1, and so is refused.
    for (const int number : OneTo(layers.Count() > 0 ? layers.rows.back().Int("ID") : 1)) {
        const RowList level = layers.Where("ID", number);
        if (!rules.Require(level.Count() > 0, level, "levels run from 1 without gaps")) continue;
        rules.Require(level.rows[0].Count("IndexPos") >= 2, level, "the first layer needs a pair");
        int tiles = 0;
        for (const RowView& layer : level) {
            CheckLayer(rules, layer);
            tiles += layer.Count("IndexPos");
        }
        // Only the sum has to be even: layers of 5 and 3 tiles make 8 and pass.
        rules.Require(tiles % 2 == 0, level, "a level needs an even number of tiles");
    }
}

}  // namespace bake
