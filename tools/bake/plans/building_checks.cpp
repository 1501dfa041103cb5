/*
 * Checks that a scene's buildings, areas and extras agree with the economy tables of a chapter.
 * MisplacedBuildings goes through the rows of the building table, asks WhatIsWrong about the item
 * in each one's slot, then compares the areas, masks, seats and extras. Problems are gathered as
 * text and don't stop the checks, so one run reports them all; an empty list means that everything
 * agrees.
 */
#include "bake/balance/rules.h"
#include "bake/plans/scene_checks.h"
#include "economy/placed/build_area.h"
#include "economy/placed/build_express.h"
#include "economy/placed/build_other.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "engine/world/picking.h"

namespace bake {

using namespace economy;

namespace {

constexpr int kLevels = 4, kRestSeats = 8;
/// By chapter.
constexpr int kExtras[] = {5, 6};

// False if the item isn't a `Combo`. Otherwise there must be one grid for each level and a box
// grid, each with exactly `count` children; a missing grid fails as well.
template <class Combo>
bool HasPositions(const BuildItem& item, int count) {
    const auto* combo = dynamic_cast<const Combo*>(&item);
    const auto isFull = [&](Handle<Node> grid) { return grid && grid->ChildCount() == count; };
    return combo && combo->combuildGrid.size() == kLevels && std::ranges::all_of(combo->combuildGrid, isFull) &&
           isFull(combo->boxGrid);
}

/// Empty if nothing is.
std::string WhatIsWrong(Handle<BuildItem> item, const RowView& row, Rules& tables) {
    if (!item || item->id != row.Int("ID")) return fmt::format("isn't in slot {} of its list", row.Int("BuildPos"));
    // One child for the model and one for the click box.
    const auto isWhole = [](Handle<Node> holder) { return holder->ChildCount() >= 2; };
    if (item->buildPos.size() != kLevels || !std::ranges::all_of(item->buildPos, isWhole)) {
        return "needs a model and a click box at each of four levels";
    }
    // A row with 0 here is no combo and needs no positions.
    if (row.Int("CommboType") == 0) return "";

    // An item without a row counts 0 positions, so its grids must then be empty.
    const RowView* positions = tables.Table("BuildCommboInital").Find("ID", item->id);
    const int count = positions ? static_cast<int>(positions->Ints("InitLevel").size()) : 0;
    // Either kind of combo will do; the cast inside fails for the other.
    if (HasPositions<BuildChair>(*item, count) || HasPositions<BuildAdornCom>(*item, count)) return "";
    return fmt::format("needs {} positions", count);
}

bool CanBeTapped(const Handle<BuildAreaItem>& item) {
    return item && item->GetBoxTf() && item->GetBoxTf()->Get<BoxCollider>();
}

}  // namespace

// The scene must contain a MainSpace, a BuildArea, a BuildOther with a rest area, and a
// BuildExpress, since they are used without a test.
std::vector<std::string> MisplacedBuildings(Handle<Node> scene, const TableSources& sources, int chapter) {
    Rules tables(sources, chapter);
    std::vector<std::string> problems;
    const auto require = [&](bool holds, const char* rule) {
        if (!holds) problems.emplace_back(rule);
    };

    const MainSpace& space = *scene->GetInChildren<MainSpace>();
    const RowList& rows = tables.Table("BuildInital");
    for (const RowView& row : rows) {
        // `BuildPos` counts from 1 and the lists from 0, so position 3 is item 2.
        const std::string wrong = WhatIsWrong(space.ItemAt(row.Int("Type"), row.Int("BuildPos") - 1), row, tables);
        if (!wrong.empty()) problems.push_back(fmt::format("building {} {}", row.Int("ID"), wrong));
    }
    // The loop starts from the rows and can't see a building that has none; comparing the totals
    // finds it.
    require(space.stallList.size() + space.equipList.size() + space.adornList.size() == rows.rows.size(),
            "the scene and the table differ in their number of buildings");

    // A plan puts an area or a mask in the place that its id gives, and the game pairs them with the rows in order.
    const BuildArea& areas = *scene->GetInChildren<BuildArea>();
    // The column must be exactly 1, 2, 3 and so on up to the number of items, so a missing row, an
    // extra one or a swapped pair fails. Each item must also have a box with a collider to tap.
    const auto matches = [&](const char* family, const std::vector<Handle<BuildAreaItem>>& items) {
        return tables.Table(family).Column("ID") == OneTo(static_cast<int>(items.size())) &&
               std::ranges::all_of(items, CanBeTapped);
    };
    require(matches("BuildArea", areas.areaItems), "each area's row needs its floor, in the order of the ids");
    require(matches("BuildMaskArea", areas.buildMaskItems), "each mask's row needs its cover, in the order of the ids");

    require(scene->GetInChildren<BuildOther>()->restArea->Child(0)->ChildCount() == kRestSeats,
            "the rest area needs eight seats");
    // At least 5 in chapter 1 and 6 in any other; more are allowed.
    require(std::ssize(scene->GetInChildren<BuildExpress>()->buildAnis) >= kExtras[chapter == 1 ? 0 : 1],
            "some of the stalls' extras are missing");
    return problems;
}

}  // namespace bake
