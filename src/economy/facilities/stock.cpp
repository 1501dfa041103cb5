// BuildDataMgr's stock.
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/random.h"
#include "framework/base/event_manager.h"
#include "scene/helpers/local_common_util.h"
#include "staff/staff_events.h"

namespace economy {
namespace {

constexpr int kClearOutPortions = 10;
/// Of anything that isn't a stall.
constexpr int kSmallCapacity = 5;

/// What scene::LocalCommonUtil::GetUpFoodType draws.
enum StartingStock { kLow, kHalf, kFull };

// Index 0 gives the bare id, and id 1005 at index 2 gives 21005. Signs stay distinct as long as
// ids are below 10000.
int SignId(int id, int index) {
    return id + index * 10000;
}

bool IsIgnored(int id) {
    return std::ranges::find(BuildDataMgr::ignoreIds, id) != BuildDataMgr::ignoreIds.end();
}

bool IsStall(int id) {
    return BuildMgr::UserBuildDir().at(id)->type == BuildType::kStall;
}

}  // namespace

// Throws away all stock and draws a fresh amount for each unlocked stall at index 0. `isNote` is
// false, so no StockUpdate goes out and no notices are recycled while this runs.
void BuildDataMgr::InitData() {
    newStocks.clear();
    for (const BuildRef& stall : BuildMgr::GetAllUnlockStall()) {
        const int id = stall->id;
        switch (scene::LocalCommonUtil::GetUpFoodType()) {
            case kFull: AddStock(id, 1, 0, kShareOfCapacity, false); break;
            case kHalf: AddStock(id, 0.5f, 0, kShareOfCapacity, false); break;
            // The low start is one portion for each place at the stall, given as a plain number
            // and not as a share.
            case kLow: AddStock(id, static_cast<float>(Facilities().GetCurStallPos(id)), 0, kPortions, false); break;
            default: break;
        }
    }
}

int BuildDataMgr::AddStock(int id, float param1, int index, int addStockType, bool isNote) {
    // `param1` is a share of capacity unless the type is kPortions: 0.5 of a capacity of 30 adds
    // 15, while 4 portions add 4.
    if (addStockType != kPortions) param1 *= static_cast<float>(GetLibraryNum(id, index));
    const int amount = Saturate<int>(param1);
    // Relies on a missing entry starting from zero. The method returns the amount added, not the
    // new stock.
    newStocks[id][index] += amount;
    if (isNote) {
        Events().TriggerEvent(EventKey::StockUpdate, staff::StockUpdateEventData{id, index});
        CancelRemainBB(id, index);
    }
    Events().TriggerEvent(EventKey::UpdateStallInventory, id);
    return amount;
}

BuildDataMgr::Sale BuildDataMgr::CostStock(int id, int index) {
    // Ignored ids have no stock to draw on, so they get a default Sale and no event is sent.
    if (IsIgnored(id)) return {};
    const int need = PortionsPerSale(id);
    const int taken = isOnceClearAllFood ? kClearOutPortions : need;
    bool isSold = false;
    // The Find checks have to come before any `newStocks[id][index]`, because indexing creates the
    // entry and would make untouched stock look empty.
    if (!newStocks.Find(id)) {
        // Never touched, so full: this first sale comes out of the whole capacity.
        const int left = GetLibraryNum(id, index) - need;
        isSold = left >= 0;
        newStocks[id][index] = std::max(left, 0);
    } else if (!FindStock(id, index)) {
        int left = GetLibraryNum(id, index) - need;
        if (isOnceClearAllFood) left = std::max(left - kClearOutPortions, 0);
        isSold = left >= 0;
        // Whether it sells depends on `need` alone, though `taken` may be larger, hence the floor
        // at zero. With the clearing flag set and a need of 2, a stock of 12 falls to 2 and a
        // stock of 6 falls to 0.
        newStocks[id][index] = std::max(left, 0);
    } else if (int& stock = newStocks[id][index]; stock >= need) {
        isSold = true;
        stock = std::max(stock - taken, 0);
    }
    const int left = newStocks[id][index];
    // The second value tells whether what is left covers one more sale.
    const Sale sale{isSold, left >= need, left};
    Events().TriggerEvent(EventKey::UpdateStallInventory, id);
    return sale;
}

const int* BuildDataMgr::FindStock(int id, int index) const {
    const auto* stocks = newStocks.Find(id);
    return stocks ? stocks->Find(index) : nullptr;
}

int BuildDataMgr::GetStockeNum(int id, int index) {
    const int* stock = FindStock(id, index);
    // Reading a missing entry fills it to capacity and sends the stock events, so this call can
    // change state.
    return stock ? *stock : AddStock(id, 1, index, kShareOfCapacity, true);
}

bool BuildDataMgr::IsCanBoughtFood(int id, int index) const {
    const int* stock = FindStock(id, index);
    // Unlike GetStockeNum this leaves a missing entry missing, and answers no for it unless the id
    // is ignored.
    return IsIgnored(id) || (stock && *stock >= PortionsPerSale(id));
}

int BuildDataMgr::GetLibraryNum(int id, int /*index*/) {
    return IsStall(id) ? Facilities().GetStallInventory(id) : kSmallCapacity;
}

int BuildDataMgr::PortionsPerSale(int id) {
    // Asking for a food level saves one, which only a stall may have.
    const int foodLevel = IsStall(id) ? Facilities().GetLevel(id) : 1;
    // The higher bound is tested first. With a top level of 100, level 49 uses 1 portion, 50 uses
    // 2 and 100 uses 3.
    if (foodLevel >= APPConst::foodMaxLevel) return 3;
    return foodLevel >= APPConst::foodMaxLevel / 2 ? 2 : 1;
}

void BuildDataMgr::AddAllStock() {
    for (const int id : newStocks.Keys()) {
        for (const int index : newStocks[id].Keys()) {
            // Only empty entries are refilled, so adding a whole capacity brings them to exactly
            // that.
            if (newStocks[id][index] == 0) AddStock(id, 1, index, kShareOfCapacity, true);
        }
    }
}

int BuildDataMgr::GetStallNeedAddStockId() const {
    for (const auto& [id, stocks] : newStocks) {
        // One empty index is enough to report the id; which index it was is not returned.
        if (std::ranges::any_of(stocks, [](const auto& stock) { return stock.second == 0; })) return id;
    }
    return -1;
}

void BuildDataMgr::SendStockBB(int id, int index) {
    using namespace scene::LocalCommonUtil;
    // This fills a missing entry first, so untouched stock is not taken for sold out.
    const int stock = GetStockeNum(id, index);
    if (id == APPConst::tmId) {
        // Shown whatever the stock is, and signed by id and index so that each position has its
        // own notice.
        ShowBB(scene::BBType::OutOfStock, GetComBuildTfByIdAndPos(id, index), SignId(id, index), 0);
    } else if (IsStall(id) && stock <= 0) {
        const int slot = BuildMgr::GetUserBuildPosById(id) - 1;
        // Signed with the bare id, which equals SignId at index 0, so CancelRemainBB with index 0
        // recycles it.
        ShowBB(scene::BBType::OutOfStock, GetBuildBoxTfByType(BuildType::kStall, slot), id, 0);
    }
}

void BuildDataMgr::CancelRemainBB(int id, int index) {
    scene::LocalCommonUtil::RecycleCBBData(scene::BBType::OutOfStock, SignId(id, index));
}

}  // namespace economy
