// What several rules need to know about a chapter's buildings.
#pragma once

#include "bake/balance/rules.h"

namespace bake {

constexpr int kBuildLevels = 4;
constexpr int kKitchenArea = 8;
constexpr int kStallType = 1, kEquipmentType = 2, kDecorationType = 3;

/// One thing that has a level: a single building, or one position of a building with several.
struct Placed {
    int id = 0;
    /// -1 for a single building.
    int position = -1;
    int start = 0;
    const RowView* building = nullptr;
};

/// Everything that exists in the chapter.
std::vector<Placed> PlacedIn(Rules& rules);
std::vector<Placed> PlacedIn(Rules& rules, int area);
int PositionCount(Rules& rules, int id);

/// The level rows of a piece of furniture in a dining area or the toilets; none for anything else.
RowList LevelRows(Rules& rules, const Placed& placed);

}  // namespace bake
