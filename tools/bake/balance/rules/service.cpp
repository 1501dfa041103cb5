// The reception, the tray lines and the kitchen.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

constexpr int kDesksPerLevel = 10, kDeskLevels = kDesksPerLevel * kBuildLevels;
constexpr int kMaxRestSeats = 8, kMaxTrayLines = 4;

void CheckReception(Rules& rules) {
    std::vector<int> buildLevels, marks;
    // Builds the two columns as they must be. Whole-number division puts desks 1 to 10 in build
    // level 1 and desk 11 in level 2. The last desk of each level is marked -1 in place of its
    // number, so the marks run 9, -1, 11.
    for (const int desk : OneTo(kDeskLevels)) {
        buildLevels.push_back((desk - 1) / kDesksPerLevel + 1);
        marks.push_back(desk % kDesksPerLevel == 0 ? -1 : desk);
    }
    const RowList& desks = rules.Table("Reception");
    rules.RequireValues(desks, "Level", buildLevels);
    // "Level" and "level" are different columns, told apart only by the capital.
    rules.RequireValues(desks, "level", marks);
    rules.RequirePositive(desks, "count");
    rules.RequireNeverFalls(desks, "count");

    const RowList& times = rules.Table("RecepTakeMealTime");
    rules.RequireClosed(times, "level");
    rules.RequirePositive(times, "time");

    const RowList& seats = rules.Table("RecepRestArea");
    // The table may have from 1 to 8 rows. The clamp makes an empty table fall short of the one
    // value expected, and a ninth row exceed the eight.
    rules.RequireValues(seats, "max", OneTo(std::clamp(seats.Count(), 1, kMaxRestSeats)));
    for (const RowList* gated : {&times, &seats}) {
        for (const RowView& row : *gated) rules.Require(row.Int("level") <= kDeskLevels, row, "level is out of reach");
    }
}

void CheckTrayLines(Rules& rules) {
    const RowList& levels = rules.Table("BuffetUpData");
    const int lines = PositionCount(rules, APPConst::tmId);
    rules.Require(lines <= kMaxTrayLines, levels, "there is room for four lines");
    rules.RequireNeverFalls(levels, "index");
    rules.RequirePositive(levels, "ratio");
    // Lines are numbered from 0, unlike the levels within them, so four lines have the indexes 0
    // to 3.
    for (int line = 0; line < lines; ++line) {
        rules.RequireValues(levels.Where("index", line), "level", OneTo(APPConst::maxBuffetLevel));
    }
    rules.RequireValues(rules.Table("BuffetBase").Where("id", APPConst::tmId), "level", OneTo(kBuildLevels));
}

void CheckKitchen(Rules& rules) {
    for (const Placed& appliance : PlacedIn(rules, kKitchenArea)) {
        const RowList levels = rules.Table("KitchenLevel").Where("ID", appliance.id);
        rules.RequireValues(levels, "level", OneTo(kBuildLevels));
        // An upgrade may leave an appliance's power unchanged, but must not lower it.
        rules.RequireNeverFalls(levels, "power");
    }
}

}  // namespace

void CheckService(Rules& rules) {
    CheckReception(rules);
    CheckTrayLines(rules);
    CheckKitchen(rules);
}

}  // namespace bake
