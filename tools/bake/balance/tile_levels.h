// Turns the tile game's levels in content/levels into rows of the Cube table. See docs/tile-game.md.
#pragma once

#include "bake/balance/table_sources.h"

namespace bake {

/// The rows of one <level>. A file that it names is looked for in `folder`.
Rows TileLevelRows(const Element& level, int number, const Path& folder);

/// Numbers the levels in the order of their files' names, and then as they are written.
void AddTileLevels(Bakery& bakery, TableSources& sources);

}  // namespace bake
