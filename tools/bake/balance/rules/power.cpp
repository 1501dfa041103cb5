// The kitchen's power against what books it. Cooks add more, but nothing may depend on hiring them.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

/// Level 0 is nothing; a level past the last row is the last.
int AtLevel(const RowList& levels, std::string_view column, int level) {
    // With 3 rows, level 5 reads the third. With no rows the level becomes 0 and the result is 0,
    // so a building that a table doesn't mention adds nothing.
    level = std::min(level, levels.Count());
    return level > 0 ? levels.rows[level - 1].Int(column) : 0;
}

int AtTop(const RowList& levels, std::string_view column) {
    return AtLevel(levels, column, levels.Count());
}

int StallPowerAtTop(Rules& rules, int id) {
    return AtTop(rules.Table("StallLevel").Where("ID", id), "occupyPower") +
           AtTop(rules.Table("StallCapacity").Where("id", id), "occupyPower") +
           AtTop(rules.Table("StallInventory").Where("id", id), "occupyPower");
}

}  // namespace

void CheckPower(Rules& rules) {
    const RowList& kitchen = rules.Table("KitchenLevel");
    // The balance starts below zero by what the first stall's food books, and the starting
    // buildings then have to make up for it.
    int spareAtStart = -AtTop(rules.Table("StallFood").Where("ID", APPConst::kcId), "initPower");
    int spareAtEnd = 0;
    for (const Placed& placed : PlacedIn(rules)) {
        const RowList gives = kitchen.Where("ID", placed.id);
        const RowList books = LevelRows(rules, placed);
        // Each building counts at the level it starts with: one that gives 30 and books 20 adds
        // 10, and one that starts at level 0 adds nothing.
        spareAtStart += AtLevel(gives, "power", placed.start) - AtLevel(books, "needPower", placed.start);
        spareAtEnd += AtTop(gives, "power") - AtTop(books, "needPower") - StallPowerAtTop(rules, placed.id);
    }
    // A balance of exactly 0 is enough. The sign is turned for the message, so -5 reads as 5 power
    // short.
    rules.Require(spareAtStart >= 0, kitchen,
                  fmt::format("a new kitchen is {} power short of the first stall and tables", -spareAtStart));
    rules.Require(spareAtEnd >= 0, kitchen,
                  fmt::format("a full kitchen is {} power short of a full restaurant", -spareAtEnd));
}

}  // namespace bake
