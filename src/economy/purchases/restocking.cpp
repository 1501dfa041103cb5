// The two ways to refill a stall sooner than its porter would.
#include "config/app_const.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "services/offers/ad_spot_mgr.h"
#include "staff/restocking/stock.h"
#include "staff/staff_controller.h"

namespace economy {

using staff::StaffController;

namespace {

constexpr float kHurrySeconds = 25, kHurryFactor = 3;
/// Its number among the uses that AdSpotMgr counts.
constexpr int kRestockUse = 8;

// Zero when the stall is full, and callers guard against a result below that.
int MissingPortions(int id) {
    return Facilities().GetStallInventory(id) - BuildDataMgr::Instance().GetStockeNum(id);
}

/// Half a minute's sales, and a share of what the missing portions are worth.
std::int64_t HurryPrice(int id) {
    const std::int64_t price = Facilities().GetFoodSellPrice(id);
    const std::int64_t sales = BuildDataMgr::GetReckonFoodSellPerMin(id, BuildMgr::GetUserBuildLevelById(id), price);
    const auto worth = static_cast<float>(price * std::max(MissingPortions(id), 0));
    // With sales of 600 a minute, a price of 10, 20 portions missing and a rate of 0.5, this is
    // 300 + 100 = 400. A full stall still costs the sales part.
    return sales / 2 + RoundHalfEven<std::int64_t>(config::AppConst().ReplenishmentSpendMoneyRate * worth);
}

// The porter is told which stall to serve before the hurry starts.
void AccelerateStockAct(staff::Stock& porter, int id) {
    services::AdSpotMgr::Instance().AddWatchAd(kRestockUse);
    porter.AddNextAccelerateStall(BuildMgr::GetUserBuildDataById(id));
    porter.StartAccelerateAct(kHurrySeconds, kHurryFactor);
}

void ReplenishFood(int id) {
    // The shortage is counted when the purchase is carried out, not when it was offered, so
    // portions sold in between are filled too.
    BuildDataMgr::Instance().AddStock(id, static_cast<float>(MissingPortions(id)), 0, BuildDataMgr::kPortions, true);
    // The stock is filled even when no staff controller exists; only the refresh is skipped.
    if (StaffController::Instance) StaffController::Instance->RefreshStockStatus(BuildMgr::GetUserBuildDataById(id));
}

}  // namespace

Purchase HurriedRestock(int id) {
    Purchase offer{.price = HurryPrice(id)};
    // Without a controller or a porter the effect stays empty, so the panel can show the price but
    // Buy refuses.
    const Handle<staff::Stock> porter =
        StaffController::Instance ? StaffController::Instance->FindInAreaStock(id) : nullptr;
    if (porter) offer.effect = [=] { AccelerateStockAct(*porter, id); };
    return offer;
}

Purchase InstantRestock(int id) {
    Purchase offer{.price = config::AppConst().ReplenishmentSpendDiamondCount, .currency = CurrencyType::Diamond};
    // A full stall gets no effect, which keeps diamonds from being spent on nothing.
    if (MissingPortions(id) > 0) offer.effect = [=] { ReplenishFood(id); };
    return offer;
}

}  // namespace economy
