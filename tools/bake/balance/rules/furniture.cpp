// The furniture of the dining areas and the toilets, and the order in which panels list things.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

constexpr int kUsedByCustomers = 1;
constexpr int kMaxCubicles = 4;

// A row in DecorationSp makes the piece special: that row sets how many levels it has, its
// maxLevel is -1, it costs diamonds and it needs no power. Any other piece has kBuildLevels levels
// and costs coins.
void CheckLevels(Rules& rules, const Placed& placed, int area) {
    const RowView* special = rules.Table("DecorationSp").Find("id", placed.id);
    const int count = special ? special->Int("level") : kBuildLevels;
    const RowList levels = LevelRows(rules, placed);
    rules.RequireValues(levels, "level", OneTo(count));
    // The parentheses build a list with one value repeated for each row; braces would make a list
    // of just two numbers. As its length follows the rows found, a wrong number of levels is left
    // to the "level" check above.
    rules.RequireValues(levels, "maxLevel", std::vector(levels.Count(), special ? -1 : kBuildLevels));
    rules.RequireValues(levels, "currencyType", std::vector(levels.Count(), special ? kDiamonds : kCoins));
    rules.RequireValues(rules.Table("RepastBase").Where("id", placed.id), "level", OneTo(count));
    rules.RequirePositive(levels, "price");

    // Only the rows that customers use need times, so the others may leave them at 0.
    const RowList used = levels.Where("diffObj", kUsedByCustomers);
    rules.RequirePositive(used, "time");
    // Toilets stop here, so their takeMealTime and needPower are not looked at.
    if (area == APPConst::wcAreaId) return;
    rules.RequirePositive(used, "takeMealTime");
    rules.RequireNeverFalls(levels, "needPower");
    if (special) rules.RequireValues(levels, "needPower", std::vector(levels.Count(), 0));
}

// Ties the ids that have constants of their own to the areas they belong in, so that moving a
// building in the table without changing the constants is noticed.
void CheckFixedPlaces(Rules& rules) {
    const std::pair<int, int> areaOfId[] = {
        {APPConst::ptSeatId, APPConst::ptAreaId}, {32013, APPConst::ptAreaId},
        {APPConst::elSeatId, APPConst::eLAreaId}, {APPConst::typeDesc, APPConst::eLAreaId},
        {APPConst::ltSeatId, APPConst::ltAreaId}, {APPConst::btSeatId, APPConst::btAreaId},
        {APPConst::wcId, APPConst::wcAreaId},     {APPConst::xstId, APPConst::wcAreaId},
        {APPConst::tmId, APPConst::ckAreaId},     {APPConst::kejId, APPConst::kejAreaId}};
    for (const auto& [id, area] : areaOfId) {
        rules.RequireValues(rules.Table("BuildInital").Where("ID", id), "AreaIndex", {area});
    }
    for (const int id : {APPConst::ptSeatId, APPConst::elSeatId, APPConst::ltSeatId, APPConst::wcId, APPConst::tmId}) {
        const RowList positions = rules.Table("BuildCommboInital").Where("ID", id);
        // The count comes first so that front() is not reached when the building has no positions.
        rules.Require(PositionCount(rules, id) > 0 && positions.rows.front().Ints("InitLevel").front() == 1, positions,
                      "its first position must come with its area");
    }
    rules.Require(PositionCount(rules, APPConst::wcId) <= kMaxCubicles,
                  rules.Table("BuildCommboInital").Where("ID", APPConst::wcId), "there is room for four cubicles");
}

// Works by elimination. The set starts with everything that the panel must show, and each row
// strikes out one entry. erase gives 1 only the first time, so a repeated entry and one from
// another area both fail, and whatever remains at the end was never listed.
void CheckListOrder(Rules& rules, int area, std::string_view column) {
    std::set<std::vector<int>> unlisted;
    for (const Placed& placed : PlacedIn(rules, area)) {
        // Stalls are left out of the set, so a stall that appears in the column is refused like
        // any unknown entry.
        if (placed.building->Int("Type") == kStallType) continue;
        // The key has the shape of the table's cell: the id alone for a building without
        // positions, or the id and the position, so three positions of one building need three
        // rows.
        unlisted.insert(placed.position == -1 ? std::vector{placed.id} : std::vector{placed.id, placed.position});
    }
    const RowList& order = rules.Table("RepastOrder");
    bool ended = false;
    for (const RowView& row : order) {
        const std::vector<int> entry = row.Ints(column);
        // Once a lone 0 has been seen, every later row must be 0 as well. The columns share one
        // table, so the shorter lists are filled up this way: 5, 7, 0, 0 passes, but 5, 0, 7 fails
        // at the 7.
        ended = ended || entry == std::vector{0};
        rules.Require(ended ? entry == std::vector{0} : unlisted.erase(entry) == 1, row,
                      fmt::format("{} must list its area's buildings once each, and then only 0", column));
    }
    // At least one 0 is required, so a list that fills the column to its last row fails even if it
    // is complete.
    rules.Require(ended && unlisted.empty(), order, fmt::format("{} must list the whole area and end in 0", column));
}

/// The effects that seats and decorations earn by sub-level: a type 1 takes time off, a type 2 adds a bonus.
void CheckChairs(Rules& rules) {
    constexpr int kShortensTime = 1, kAddsBonus = 2;
    const RowList& chairs = rules.Table("Chair");
    rules.RequireGrouped(chairs, "ID");
    const std::vector<int> ids = chairs.Column("ID");
    // The table has a row for each level of a piece, so the set reduces the column to one visit
    // per id.
    for (const int id : std::set<int>(ids.begin(), ids.end())) {
        const RowList stages = chairs.Where("ID", id);
        rules.Require(rules.Table("BuildInital").Find("ID", id), stages, "there is no such building");
        rules.RequireValues(stages, "level", OneTo(kBuildLevels));
    }
    for (const RowView& chair : chairs) {
        const int type = chair.Int("type");
        const std::vector<double> effect = chair.Numbers("effect"), price = chair.Numbers("upgradePrice");
        rules.Require(type == kShortensTime || type == kAddsBonus, chair, "type is 1 or 2");
        rules.Require(chair.Int("maxLevel") >= 1, chair, "maxLevel must be at least 1");
        // The factor may be 1, which keeps the price flat, but not less, which would make later
        // upgrades cheaper.
        rules.Require(price.size() == 2 && price[0] > 0 && price[1] >= 1, chair,
                      "upgradePrice is a price above 0 and a factor of at least 1");
        if (!rules.Require(effect.size() == 2 || (!effect.empty() && effect[0] == -1), chair,
                           "effect is a base and a step, or -1")) {
            continue;
        }
        const double top = effect[0] - effect[1] * (chair.Int("maxLevel") - 1);
        rules.Require(effect[0] == -1 || type != kShortensTime || top > 0, chair,
                      "a time must stay above 0 at the top sub-level");
    }
}

}  // namespace

// Levels are checked here for four areas and list orders for seven, each against its own column of
// RepastOrder. The kitchen's levels are left to CheckKitchen.
void CheckFurniture(Rules& rules) {
    CheckChairs(rules);
    for (const int area : {APPConst::eLAreaId, APPConst::ptAreaId, APPConst::wcAreaId, APPConst::ltAreaId}) {
        for (const Placed& placed : PlacedIn(rules, area)) CheckLevels(rules, placed, area);
    }
    CheckFixedPlaces(rules);
    CheckListOrder(rules, APPConst::eLAreaId, "FloorIndex");
    CheckListOrder(rules, APPConst::btAreaId, "BarIndex");
    CheckListOrder(rules, APPConst::ptAreaId, "normalIndex");
    CheckListOrder(rules, APPConst::ckAreaId, "SideboardIndex");
    CheckListOrder(rules, APPConst::wcAreaId, "ToiletIndex");
    CheckListOrder(rules, APPConst::ltAreaId, "terraceIndex");
    CheckListOrder(rules, kKitchenArea, "KitchenIndex");
}

}  // namespace bake
