// The upgrades of the stalls, the bar and the vending machine.
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"

namespace economy {

using namespace APPConst;

namespace {

/// In place of the food level that opens the next row.
constexpr int kLastRow = -1;

// The vending machine sells goods instead of food and has its own purchases below. The bar does
// count as serving food.
bool ServesFood(int id) {
    return id != kejId && BuildMgr::GetUserBuildLevelById(id) > 0;
}

Gate FoodGate(int id, int foodLevel) {
    return Gate::AtLeast(Gate::FoodLevel, foodLevel, Facilities().GetLevel(id));
}

/// False at the top level.
bool RaiseBuilding(int id) {
    const int level = BuildMgr::GetUserBuildLevelById(id);
    if (level < kTopBuildLevel) BuildMgr::UpgradeBuilding(id, level + 1);
    // Compares the level from before the raise, so the step that reaches the top still returns
    // true.
    return level < kTopBuildLevel;
}

// isNewDish matters only for the bar; a stall's building is raised in RaiseCapacity.
void RaiseFood(int id, bool isNewDish) {
    ++Facilities().GetData(id).curLevel;
    Facilities().Refresh(id);
    if (id != btId) customers::CustomerLogic::UpdateReadyData();
    // The bar grows with its drinks, where a stall grows with its places.
    if (id == btId && isNewDish && RaiseBuilding(id)) {
        Events().TriggerEvent(EventKey::BarWaiterPos, BuildMgr::GetUserBuildLevelById(id));
    }
}

void RaiseCapacity(int id) {
    // The level has to be raised and refreshed before the bar's seats are counted below, so that
    // the count includes the new one.
    ++Facilities().GetData(id).seatLevel;
    Facilities().Refresh(id);
    // The bar's new place is the stool, which counts itself as a seat; the next entry counts it once too.
    if (id == btId) return BuildMgr::UpgradeComBuild(btSeatId, Facilities().GetBarSeats(id) - 1);
    BuildMgr::AddStallPlaces(1);
    // The result is ignored: a stall whose building is at the top still gains the place.
    RaiseBuilding(id);
}

void RaiseInventory(int id) {
    BuildDataMgr& stock = BuildDataMgr::Instance();
    // A stock that was never touched is full, and must be so before the growth is added to it.
    stock.GetStockeNum(id);
    // Growth is the difference between the capacities before and after Refresh. If it goes from 40
    // to 50, 10 portions are added, so a stall with 15 left then has 25.
    const int before = stock.GetLibraryNum(id);
    ++Facilities().GetData(id).InventoryLevel;
    Facilities().Refresh(id);
    stock.AddStock(id, static_cast<float>(stock.GetLibraryNum(id) - before), 0, BuildDataMgr::kPortions, false);
}

}  // namespace

Purchase FoodUpgrade(int id) {
    if (!ServesFood(id)) return {};
    const int level = Facilities().GetLevel(id);
    if (level >= foodMaxLevel) return {};
    const auto& stage = *FacilityTables::GetStallLevel(id, level);
    // One row covers a run of food levels. Below its FoodMaxLevel each step has its own price and
    // books no power; on reaching it, the next step is a new dish at BuildPrice. With a limit of
    // 25, level 24 pays the step price and level 25 the dish price.
    if (level < stage.FoodMaxLevel) {
        return {.price = FacilityTables::GetStallUpgradeNeedPrice(id, level, stage),
                .effect = [=] { RaiseFood(id, false); }};
    }
    // occupyPower is a total, so only what the stall hasn't booked yet is asked for: 12 in the row
    // and 8 booked makes 4.
    return {.price = stage.BuildPrice, .power = stage.occupyPower - Facilities().GetStallPower(id), .effect = [=] {
                RaiseFood(id, true);
            }};
}

Purchase CapacityUpgrade(int id) {
    if (!ServesFood(id)) return {};
    const int level = Facilities().GetData(id).seatLevel;
    const auto& now = *FacilityTables::GetCapacity(id, level);
    // Must come before the next row is read, since the last row has none after it to dereference.
    if (now.foodLevel == kLastRow) return {};
    const auto& next = *FacilityTables::GetCapacity(id, level + 1);
    // The bar's table keeps the price in the row being left, the stalls' table in the row being
    // reached. Food level and power are read alike for both.
    return {.price = id == btId ? now.price : next.price,
            .power = next.occupyPower - now.occupyPower,
            .gate = FoodGate(id, now.foodLevel),
            .effect = [=] { RaiseCapacity(id); }};
}

Purchase InventoryUpgrade(int id) {
    if (!ServesFood(id) || id == btId) return {};
    const int level = Facilities().GetData(id).InventoryLevel;
    const auto& now = *FacilityTables::GetStallInventory(id, level);
    if (now.foodLevel == kLastRow) return {};
    // Price and food level come from the present row, while the power is the step up to the next
    // one.
    return {.price = now.price,
            .power = FacilityTables::GetStallInventory(id, level + 1)->occupyPower - now.occupyPower,
            .gate = FoodGate(id, now.foodLevel),
            .effect = [=] { RaiseInventory(id); }};
}

Purchase BarTimeUpgrade() {
    if (!ServesFood(btId)) return {};
    const int level = Facilities().GetData(btId).timeLevel;
    const auto& now = *FacilityTables::GetBarTakeTime(btId, level);
    if (now.foodLevel == kLastRow) return {};
    // Here the price stands in the next row, though the food level that opens it stands in the
    // present one.
    return {.price = FacilityTables::GetBarTakeTime(btId, level + 1)->price,
            .gate = FoodGate(btId, now.foodLevel),
            .effect = [] { ++Facilities().GetData(btId).timeLevel; }};
}

Purchase VendingUpgrade() {
    const int level = BuildMgr::GetUserBuildLevelById(kejId);
    if (level <= 0 || level >= kTopBuildLevel) return {};
    // The row of the present level holds the coins and stars needed to leave it. The star gate is
    // binding, so Buy refuses and shows the tip for stars.
    const auto& machine = *FacilityTables::GetColaMachine(kejId, level);
    return {.price = machine.coin, .gate = Gate::AtLeast(Gate::Rating, machine.star, Wallet().StarNum()), .effect = [] {
                RaiseBuilding(kejId);
            }};
}

Purchase GoodsPurchase(int index) {
    const int level = BuildMgr::GetUserBuildLevelById(kejId);
    if (level <= 0) return {};
    const auto& machine = *FacilityTables::GetColaMachine(kejId, level);
    const RecordList<ColaItemData>& list = Facilities().ItemDataList();
    // The effects below capture this shared pointer, so the record stays alive as long as the
    // purchase does.
    const std::shared_ptr<ColaItemData> goods = list.at(index);
    const auto& row = *FacilityTables::GetColaMachineItem(goods->itemId);
    if (goods->isUnlock) {
        // One free slot is enough: with a limit of 10 and 9 goods inside, 1 is left and the gate
        // is open; with 10 inside it is shut.
        return {.price = row.putOnGood,
                .gate = Gate::AtLeast(Gate::RoomInMachine, 1, machine.maxLimit - Facilities().ColaMachineItemNum()),
                .effect = [=] { Facilities().AddGoods(*goods, 1); }};
    }
    // Goods unlock in list order, so only the first locked one is ever on offer.
    if (index > 0 && !list[index - 1]->isUnlock) return {};
    // The machine's level sets how many goods may be unlocked: with unlockGoods at 3, places 0 to
    // 2 are open.
    return {.price = row.itemUnlock,
            .gate = {.kind = Gate::MachineLevel, .isOpen = index < machine.unlockGoods},
            .effect = [=] { goods->isUnlock = true; }};
}

}  // namespace economy
