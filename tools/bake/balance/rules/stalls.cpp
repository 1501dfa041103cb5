// The stalls, the bar and the vending machine.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

// Values of the type column in StallCapacity.
constexpr int kCounter = 1, kBarSeat = 3;

// Shared by the capacity and inventory blocks and by the bar's BarTakeTime rows. A foodLevel equal
// to foodMaxLevel still passes.
void CheckGates(Rules& rules, const RowList& block) {
    rules.RequireClosed(block, "foodLevel");
    for (const RowView& row : block) {
        rules.Require(row.Int("foodLevel") <= APPConst::foodMaxLevel, row, "foodLevel must be within reach");
    }
}

/// The first level is had without paying, so power on it would only be booked at the next start.
void CheckBlock(Rules& rules, const RowList& block) {
    CheckGates(rules, block);
    rules.RequireNeverFalls(block, "occupyPower");
    // An empty block has no first row to read. It passes here, so a caller that needs rows must
    // count them itself, as CheckCounter does with the capacity rows.
    if (block.Count() == 0) return;
    rules.Require(block.rows.front().Int("occupyPower") == 0, block, "the first level must book no power");
}

// Gathers the rows that share this food's ID from four tables. It runs for the bar as well, but
// not for the stall with kejId, which CheckVending covers.
void CheckCounter(Rules& rules, const RowView& food) {
    const int id = food.Int("ID");
    const RowList stages = rules.Table("StallLevel").Where("ID", id);
    rules.Require(food.Number("baseSell") > 0, food, "baseSell must be above 0");
    rules.RequireNeverFalls(stages, "occupyPower");
    for (const RowView& stage : stages) {
        // Every stage is compared with the same initPower: if that is 3, a stage with 3 passes and
        // one with 2 doesn't.
        rules.Require(stage.Int("occupyPower") >= food.Int("initPower"), stage, "occupyPower must cover initPower");
    }

    const RowList places = rules.Table("StallCapacity").Where("id", id);
    CheckBlock(rules, places);
    // The bar is left out because CheckBar sets the opposite rule for it: all its places must be
    // seats.
    if (id != APPConst::btId) {
        rules.Require(places.Count() >= kBuildLevels, places, "build level 4 takes four capacity levels");
        // Require reports and carries on, so the count is tested again here before the first row
        // is read.
        rules.Require(places.Count() > 0 && places.rows.front().Int("type") == kCounter, places,
                      "the first place must be a counter");
        rules.Require(!places.Find("type", kBarSeat), places, "only the bar has seats");
    }

    const RowList stock = rules.Table("StallInventory").Where("id", id);
    CheckBlock(rules, stock);
    rules.RequirePositive(stock, "inventory");
    rules.RequireNeverFalls(stock, "inventory");

    const RowList times = rules.Table("StallTime").Where("id", id);
    // The count must match exactly, so a spare row is refused just like a missing one.
    rules.Require(times.Count() == kBuildLevels, times, "each build level needs a row");
}

void CheckTimeCuts(Rules& rules) {
    double cut = 0;
    for (const RowView& couple : rules.Table("LoveMap")) cut += 2 * couple.Number("time");
    for (const RowView& row : rules.Table("StallTime")) {
        rules.Require(row.Number("time") > cut, row, "time must stay above 0 after every couple's cut, doubled");
    }
}

void CheckBar(Rules& rules) {
    rules.RequireValues(rules.Table("StallFood").Where("ID", APPConst::btId), "initPower", {0});

    const RowList seats = rules.Table("StallCapacity").Where("id", APPConst::btId);
    // The round brackets make a list of as many seats as the bar has positions: five positions
    // give {3, 3, 3, 3, 3}. Curly brackets would make a list of just two numbers.
    rules.RequireValues(seats, "type", std::vector(PositionCount(rules, APPConst::btSeatId), kBarSeat));
    for (const Placed& placed : PlacedIn(rules, APPConst::btAreaId)) {
        // Each position has levels of its own, so the rows are narrowed by building and then by
        // position.
        rules.RequireValues(rules.Table("BarArea").Where("id", placed.id).Where("index", placed.position), "level",
                            OneTo(kBuildLevels));
        rules.Require(placed.start == (placed.position == 0 ? 1 : 0), *placed.building,
                      "the bar must start with its first seat and nothing else");
    }
    rules.RequirePositive(rules.Table("BarArea").Where("diffObj", 1), "time");

    const RowList& times = rules.Table("BarTakeTime");
    for (const RowView& row : times) rules.Require(row.Int("id") == APPConst::btId, row, "id must be the bar's");
    rules.RequirePositive(times, "time");
    CheckGates(rules, times);
}

void CheckVending(Rules& rules) {
    const RowList& machine = rules.Table("ColaMachine");
    const RowList& goods = rules.Table("ColaMachineItem");
    rules.RequireUnique(goods, "itemId");
    rules.RequirePositive(goods, "weight");
    for (const RowView& good : goods) {
        // Rows are told apart by address, which works because goods is a reference to the table's
        // own list and the loop doesn't copy. A first good with a price fails as false == true,
        // and a later free one as true == false.
        rules.Require((good.Int("itemUnlock") == 0) == (&good == &goods.rows.front()), good,
                      "the first good, and no other, must be free");
        rules.Require(good.Int("sell") > good.Int("putOnGood"), good, "it must sell for more than it costs");
    }
    // The list holds one kejId per build level. Stopping here also means that there is a last row
    // to read below.
    if (!rules.RequireValues(machine, "id", std::vector(kBuildLevels, APPConst::kejId))) return;
    rules.RequirePositive(machine, "maxLimit");
    rules.RequireNeverFalls(machine, "maxLimit");
    rules.RequireNeverFalls(machine, "unlockGoods");
    // Together with the rule that unlockGoods never falls, this keeps every level within the list:
    // with 6 goods the last level must say 6, not 5 or 7.
    rules.Require(machine.rows.back().Int("unlockGoods") == goods.Count(), machine.rows.back(),
                  "the last level must unlock every good");
}

}  // namespace

// The tables are first checked whole, then followed stall by stall from BuildInital, and the rules
// that span stalls come last.
void CheckStalls(Rules& rules) {
    rules.RequireUnique(rules.Table("StallFood"), "ID");
    rules.RequireGrouped(rules.Table("StallLevel"), "ID");
    rules.RequireGrouped(rules.Table("Stall"), "ID");
    for (const char* family : {"StallCapacity", "StallInventory", "StallTime"}) {
        rules.RequireGrouped(rules.Table(family), "id");
    }
    for (const RowView& stall : rules.Table("BuildInital").Where("Type", kStallType)) {
        const int id = stall.Int("ID");
        const RowList stages = rules.Table("StallLevel").Where("ID", id);
        rules.RequireValues(stages, "Level", OneTo(kBuildLevels));
        // One cap for each stage, so the list must stay as long as kBuildLevels.
        rules.RequireValues(stages, "FoodMaxLevel", {24, 49, 74, 99});
        rules.RequireValues(rules.Table("Stall").Where("ID", id), "Level", OneTo(kBuildLevels));
        const RowView* food = rules.Table("StallFood").Find("ID", id);
        // Require hands back its outcome, so food is only followed when the row was found.
        if (rules.Require(food, stall, "it needs a StallFood row") && id != APPConst::kejId) CheckCounter(rules, *food);
    }
    CheckTimeCuts(rules);
    CheckBar(rules);
    CheckVending(rules);
}

}  // namespace bake
