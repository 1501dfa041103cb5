// The level editor's text: a line for each layer, holding the Cube table's first six columns between tabs.
//
//     level   layer   cells joined by "_"   x   y   count       (a layer with no tiles has no cells field)
#pragma once

#include "config/tables/tiles.h"

namespace tilegame {

/// Without its line feed. `level` is written as it was typed.
std::string LevelLine(std::string_view level, const config::Cube_Property& layer);

/// The rows lack their face pool. An Error, starting "line 3:", for the first line that is malformed.
std::vector<config::Cube_Property> ParseLevelLines(std::string_view text);

/// Without their line breaks, which may be LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

/// None unless the text, blanks aside, is a whole number.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace tilegame
