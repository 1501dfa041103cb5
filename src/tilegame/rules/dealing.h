// Which faces a level's tiles get. Every face comes in pairs, but the board isn't promised to be solvable.
#pragma once

#include "config/tables/tiles.h"

namespace tilegame {

/// A level's rows of the Cube table, bottom layer first.
using LevelRows = std::vector<config::RowPtr<config::Cube_Property>>;

/// A shuffled copy, so that the tables stay as they were loaded.
std::vector<int> SortArray(std::vector<int> values);

/// A face id for each tile of each layer. An Error if a layer asks for faces that its pool lacks.
std::vector<std::vector<int>> DealFaces(const LevelRows& layers);

}  // namespace tilegame
