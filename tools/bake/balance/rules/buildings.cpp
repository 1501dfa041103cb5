// Buildings, their scene slots, the areas and the unlock order.
#include "bake/balance/rules/buildings.h"

#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

constexpr int kAreaCount = 9;
// Orders run from the first of these up to, but not including, the second.
constexpr int kOpenFromStart = -1, kNoOrderLeft = 100;
// The values of Type in StallUnlockOrder. IDs are unique only within a type, so filter by type
// before looking one up.
constexpr int kStallOrder = 1, kAreaOrder = 2;

void CheckIds(Rules& rules) {
    const RowList& buildings = rules.Table("BuildInital");
    rules.RequireUnique(buildings, "ID");
    // The code names ids all over these ranges.
    for (const auto& [type, count] : {std::pair(kStallType, 14), {kEquipmentType, 18}, {kDecorationType, 14}}) {
        for (const int slot : OneTo(count)) {
            // Type 2 and slot 7 give ID 22007. If no row has the ID, the list is empty and the two
            // rules below break, so this tests for existence too.
            const RowList found = buildings.Where("ID", type * 10000 + 2000 + slot);
            rules.RequireValues(found, "Type", {type});
            rules.RequireValues(found, "BuildPos", {slot});
        }
    }
}

// The family's rows are found by position, in blocks of four: a building with BuildPos 3 must own
// the rows at indexes 8 to 11. That is why the row count, the order of the blocks and the levels
// inside them are all checked.
void CheckSlots(Rules& rules, std::string_view family, int type) {
    const RowList& slots = rules.Table(family);
    const RowList buildings = rules.Table("BuildInital").Where("Type", type);
    rules.Require(slots.Count() == kBuildLevels * buildings.Count(), slots, "each building needs four rows");
    for (const RowView& building : buildings) {
        const int first = (building.Int("BuildPos") - 1) * kBuildLevels;
        // A BuildPos of 0, or one left out, makes `first` -4, so the range must be tested before
        // the row is read.
        rules.Require(first >= 0 && first < slots.Count() && slots.rows[first].Int("ID") == building.Int("ID"),
                      building, fmt::format("BuildPos must be its place in {}", family));
        rules.RequireValues(slots.Where("ID", building.Int("ID")), "Level", OneTo(kBuildLevels));
    }
    // The loop looks only at the first row of each block and at the levels by ID. This makes sure
    // that the rest of the block lies next to it.
    rules.RequireGrouped(slots, "ID");
}

void CheckStars(Rules& rules) {
    for (const RowView& building : rules.Table("BuildInital")) {
        const std::vector<int> stars = building.Ints("AdvancedGetStars");
        // A building with a DecorationSp row has the number of levels given there; any other has
        // four.
        const RowView* special = rules.Table("DecorationSp").Find("id", building.Int("ID"));
        // A first entry of -1 means that the building gives no stars, which frees it from the
        // length rule. An empty list doesn't count as that.
        const bool givesNone = !stars.empty() && stars.front() == -1;
        rules.Require(givesNone || std::ssize(stars) == (special ? special->Int("level") : kBuildLevels), building,
                      "AdvancedGetStars needs one entry for each level");
        if (building.Int("CommboType") == 0) continue;
        rules.Require(!givesNone, building, "a building with positions must give stars, or it gets no positions");
        rules.Require(PositionCount(rules, building.Int("ID")) > 0, building, "it needs a BuildCommboInital row");
    }
    for (const Placed& placed : PlacedIn(rules)) {
        rules.Require(placed.start <= 1, *placed.building, "nothing may start above level 1");
    }
}

void CheckAreas(Rules& rules) {
    const RowList& areas = rules.Table("BuildArea");
    const RowList& covers = rules.Table("BuildMaskArea");
    const RowList order = rules.Table("StallUnlockOrder").Where("Type", kAreaOrder);
    rules.RequireValues(areas, "ID", OneTo(kAreaCount));
    rules.RequireValues(covers, "ID", OneTo(covers.Count()));

    // The unlock order of the first area met under each cover.
    std::map<int, int> groupOfCover;
    for (const RowView& area : areas) {
        const RowView* turn = order.Find("ID", area.Int("ID"));
        // The rows looked up here and for the cover may be null, so the loop moves on once the gap
        // is noted.
        if (!rules.Require(turn, area, "it needs a StallUnlockOrder row")) continue;
        const int group = turn->Int("UnLockOrder");
        const bool isOpen = area.Int("IsUnLock") == 1;
        rules.Require(isOpen == (group == kOpenFromStart), area, "exactly the areas open at the start have order -1");
        if (area.Int("MaskAreaId") == -1) continue;
        const RowView* cover = covers.Find("ID", area.Int("MaskAreaId"));
        if (!rules.Require(cover, area, "its cover must exist")) continue;
        rules.Require(!isOpen || cover->Int("IsUnLock") == 1, area, "an open area can't lie under a cover");
        // `try_emplace` keeps an entry that is already there and returns it, so the first area
        // under a cover passes and later ones are compared with it. With orders 3 and then 4, the
        // second area is blamed.
        rules.Require(groupOfCover.try_emplace(cover->Int("ID"), group).first->second == group, area,
                      "areas under one cover must share an unlock order");
    }
}

void CheckOrder(Rules& rules) {
    for (const int type : {kStallOrder, kAreaOrder}) {
        const RowList order = rules.Table("StallUnlockOrder").Where("Type", type);
        rules.RequireUnique(order, "ID");
        rules.Require(order.Find("UnLockOrder", kOpenFromStart), order, "each type needs a row of order -1");
        for (const RowView& turn : order) {
            const int group = turn.Int("UnLockOrder");
            rules.Require(group >= kOpenFromStart && group < kNoOrderLeft, turn, "the order must be -1 to 99");
            rules.Require(rules.Table(type == kStallOrder ? "StallFood" : "BuildArea").Find("ID", turn.Int("ID")), turn,
                          "it must name a stall or area of the chapter");
        }
    }
    const RowList order = rules.Table("StallUnlockOrder").Where("Type", kStallOrder);
    // Whatever stands in area 0 is treated as a stall here.
    for (const Placed& stall : PlacedIn(rules, 0)) {
        const RowView* turn = order.Find("ID", stall.id);
        // The stall `kcId` counts as given even if its start level is 0.
        const bool isGiven = stall.start > 0 || stall.id == APPConst::kcId;
        rules.Require(turn && isGiven == (turn->Int("UnLockOrder") == kOpenFromStart), *stall.building,
                      "a stall needs an unlock order, -1 exactly if the player is given it");
    }
}

}  // namespace

// A building whose InitLevel is -1 doesn't exist in the chapter. One with several positions gives
// an entry for each that exists, under its original index: starts of 1 -1 0 give positions 0 and
// 2.
std::vector<Placed> PlacedIn(Rules& rules) {
    std::vector<Placed> placed;
    for (const RowView& building : rules.Table("BuildInital")) {
        const int id = building.Int("ID");
        if (building.Int("InitLevel") == -1) continue;
        const RowView* positions = rules.Table("BuildCommboInital").Find("ID", id);
        // A building that should have positions but lacks the row for them is treated as a single
        // one, so that callers still see it. `CheckStars` reports the missing row.
        if (building.Int("CommboType") == 0 || !positions) {
            // The pointer leads into the table kept by `rules`, so the result must not outlive
            // that object.
            placed.push_back({id, -1, building.Int("InitLevel"), &building});
            continue;
        }
        const std::vector<int> starts = positions->Ints("InitLevel");
        for (int position = 0; position < std::ssize(starts); ++position) {
            if (starts[position] != -1) placed.push_back({id, position, starts[position], &building});
        }
    }
    return placed;
}

std::vector<Placed> PlacedIn(Rules& rules, int area) {
    std::vector<Placed> placed = PlacedIn(rules);
    std::erase_if(placed, [&](const Placed& each) { return each.building->Int("AreaIndex") != area; });
    return placed;
}

// Counts positions that start at -1 too, so this can be more than the entries `PlacedIn` gives for
// the building.
int PositionCount(Rules& rules, int id) {
    const RowView* positions = rules.Table("BuildCommboInital").Find("ID", id);
    return positions ? static_cast<int>(positions->Ints("InitLevel").size()) : 0;
}

// The tables name their position column differently, so each case passes its own. A single
// building is looked up with position -1, which its level rows must therefore carry.
RowList LevelRows(Rules& rules, const Placed& placed) {
    const auto in = [&](std::string_view family, std::string_view positionColumn) {
        return rules.Table(family).Where("id", placed.id).Where(positionColumn, placed.position);
    };
    switch (placed.building->Int("AreaIndex")) {
        case APPConst::eLAreaId: return in("SecondFloorArea", "index");
        case APPConst::ptAreaId: return in("NormalArea", "pos");
        case APPConst::wcAreaId: return in("ToiletArea", "index");
        case APPConst::ltAreaId: return in("TerreceArea", "index");
        // This list has no description either, so a message about it couldn't name a table.
        default: return {};
    }
}

void CheckBuildings(Rules& rules) {
    CheckIds(rules);
    CheckSlots(rules, "Equip", kEquipmentType);
    CheckSlots(rules, "Adorn", kDecorationType);
    CheckStars(rules);
    CheckAreas(rules);
    CheckOrder(rules);
}

}  // namespace bake
