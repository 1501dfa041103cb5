// At the counter: taking the stock, waiting for the food, and paying.
#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "customers/roll.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "scene/helpers/local_common_util.h"
#include "staff/staff_controller.h"
#include "staff/staff_events.h"

namespace customers {

using namespace config;
using economy::BuildDataMgr;
using economy::BuildMgr;
using economy::Facilities;
using economy::Wallet;

namespace {

/// How the floating amount looks.
enum Payment { kPlain, kSecondTime, kBoosted };
/// Tells the floating amount not to apply the income boost again.
constexpr int kBoostIncluded = 2;
/// Stands in the visited list for a favourite that had nothing, so that it counts but can be tried again.
constexpr int kNoStall = 1;

// With an inventory of 40 and a ratio of 25, the threshold is 10, and a remainder of exactly 10
// already counts as low. Low or empty stock raises the work event; the bubble appears only when
// foodNumTag says nothing is left.
void AskForStock(int stall, const BuildDataMgr::Sale& sale) {
    const bool isLow = sale.remainNum <= Facilities().GetStallInventory(stall) * AppConst().RatioParam[3] / 100;
    if (sale.foodNumTag && !isLow) return;
    Events().TriggerEvent(EventKey::StockWork, staff::StockUpdateEventData{stall, 0});
    if (!sale.foodNumTag) BuildDataMgr::Instance().SendStockBB(stall, 0);
}

float FoodTime(const CustomerNor& cn) {
    if (cn.isGuide) return cn.guideParam == 0 ? 2 : 3;
    const int stall = cn.targetStallId;
    const float time = Facilities().GetStallTime(stall, BuildMgr::GetUserBuildLevelById(stall)) * cn.cm->foodAddTime();
    if (!cn.IsBoundForBar()) return time;
    return time * (1 - staff::StaffController::Instance->GetAccelerateTakeMealInBar(APPConst::btFwy));
}

TextReferences FoodAndStallNames(const CustomerNor& cn) {
    return {BuildMgr::GetFoodNameByStallId(cn.targetStallId, cn.level),
            BuildMgr::GetBuildNameByStallId(cn.targetStallId)};
}

// A stall or level of 0 in the customer's data fits whatever was just bought. Other values must
// equal the current stall and level, and the roll has to succeed as well.
bool WantsTheSameAgain(const CustomerNor& cn) {
    const int stall = cn.cm->SecBuyFoodStallId(), level = cn.cm->SecBuyFoodStallLeve();
    return Roll(cn.cm->SecBuyFoodRatio()) && (stall == 0 || stall == cn.targetStallId) &&
           (level == 0 || level == cn.level);
}

}  // namespace

// Serves one customer from stock to payment. It also runs again from StockEvent for someone left
// waiting at an empty stall, so it must cope with a customer who has already been through
// FindStallEmpty.
Routine CustomerMgr::BuyFoodEndIE(CustomerNor& cn) {
    const int stall = cn.targetStallId;
    // StockEvent looks for NoFood, so a customer being served is passed over and does not get a
    // second routine.
    cn.lineIndex = kBeingServed;
    BuildDataMgr::Sale sale = BuildDataMgr::Instance().CostStock(stall);
    // One more try after a wait, in case stock arrived meanwhile. If that fails too,
    // FindStallEmpty takes over.
    if (!sale.isSold) {
        co_await WaitCnComProgress(cn, AppConst().GoodsParam[1]);
        sale = BuildDataMgr::Instance().CostStock(stall);
    }
    // Called whether or not the sale succeeded, since a successful one may have left the stock
    // low.
    AskForStock(stall, sale);
    if (!sale.isSold) {
        co_await FindStallEmpty(cn);
        co_return;
    }

    // Ends the waiting that FindStallEmpty started, for customers who were called back by
    // StockEvent.
    cn.StopWait();
    Events().TriggerEvent(EventKey::EnterGetFoodPos, stall);
    co_await WaitCnProgress(cn, FoodTime(cn));
    co_await PayForFood(cn);
    LeaveCounter(cn, sale.foodNumTag);
}

// A favourite stall may be paid twice for one serving. The second payment depends on the first
// having gone through, and the chance is rolled last, after the tests for payment and liking.
Routine CustomerMgr::PayForFood(CustomerNor& cn) {
    if (cn.IsBoundForBar() && Roll(cn.cm->FWYTipRatio())) Events().TriggerEvent(EventKey::ChargeFee, APPConst::btFwy);
    cn.AddBaveStall(cn.targetStallId);
    bool hasPaid = false;
    CollectStallGetMoney(cn, kPlain, hasPaid);
    if (hasPaid) FlyMoneyEff(cn);
    co_await Seconds(APPConst::moneyFlyTime);

    if (!hasPaid || !cn.IsLikeStallById(cn.targetStallId) || !Roll(cn.cm->DoubleBFRatio())) co_return;
    FlyMoneyEff(cn);
    CollectStallGetMoney(cn, kSecondTime, hasPaid);
    co_await Seconds(APPConst::moneyFlyTime);
}

// A favourite costs the customer's own mood loss, another stall the general one. The stall that
// failed goes on the visited list, with a favourite replaced by kNoStall.
Routine CustomerMgr::FindStallEmpty(CustomerNor& cn) {
    const bool isLiked = cn.IsLikeStallById(cn.targetStallId);
    const int loss = isLiked ? cn.cm->CostMoodValue() : Saturate<int>(AppConst().GoodsParam[2]);
    cn.AddBaveStall(isLiked ? kNoStall : cn.targetStallId);
    cn.ReduceMoodValue(loss, false);
    cn.ShowMoodValueBar(-loss);
    cn.AddComParam(APPConst::nGlikeStallTag);
    co_await Seconds(APPConst::MVShowTime);

    Say(cn, moment::kSoldOut, FoodAndStallNames(cn));
    // From here the customer stands at the counter as NoFood, and StockEvent can start
    // BuyFoodEndIE for them again once this stall is restocked.
    cn.StartWait();
    cn.lineIndex = StallLine::NoFood;
    if (!devtools::Switches().NoFoodHaveFoodTag) co_return;
    if (isLiked) cn.MoveToTargetPoint(StallQueuePoints(cn).back());
    // Reached only with the switch on. The loss is the maximum mood plus a configured amount, on
    // top of the loss already taken above.
    cn.ReduceMoodValue(APPConst::CusMaxMoodValue + AppConst().RMVParam[1], true);
}

void CustomerMgr::LeaveCounter(CustomerNor& cn, bool hasMoreStock) {
    const int stall = cn.targetStallId;
    if (cn.level < BuildMgr::GetCUStallAverageLevel()) Say(cn, moment::kShabbyStall, FoodAndStallNames(cn));
    if (hasMoreStock) Events().TriggerEvent(EventKey::SuperStock, stall);
    cn.lineIndex = StallLine::Done;
    // The cell is given back before the stall's queue is updated, while stall and queueIndex still
    // describe the place being left.
    FreeCell(stall, cn.queueIndex);
    BuyFoodQuequeGJ(stall, false);

    if (!cn.IsGoOnBuyFood()) return BuyFoodEnd(cn);
    // The second argument is false when they want the same again, and true otherwise, as in
    // GetUpMidMeal.
    NCEnterBuyFood(cn, !WantsTheSameAgain(cn), false);
}

// Reports through isGiveTip whether the purchase goes through, and books the income. For kejId the
// flag stays true although no coins are added, so PayForFood still calls FlyMoneyEff.
void CustomerMgr::CollectStallGetMoney(CustomerNor& cn, int type, bool& isGiveTip) {
    const int stall = cn.targetStallId;
    // A drink is only paid for if there is a stool to drink it on.
    isGiveTip = !cn.IsBoundForBar() || HasCleanFreeStool();
    if (!isGiveTip || stall == APPConst::kejId) return;

    const float bonus = cn.IsBoundForBar() ? Wallet().GetLoveMapBtBuff() : Wallet().GetLoveMapStllBuff(stall);
    const float price = static_cast<float>(BuildMgr::GetCurFoodPriceById(stall));
    // The general buff and the bonus are added before they multiply the price: (1 + 0.25) * 10 is
    // 12.5, which rounds to the even 12.
    BigInteger amount = RoundHalfEven<std::int64_t>((Wallet().GetAddCoinAllBuff() + bonus) * price);
    // Doubling comes after rounding, so 12 becomes 24 and not 25. The boosted look also replaces
    // the one for a second payment.
    if (cn.HasTag(CpTag::Boosted) || devtools::Switches().BuffCusFlyMoneyTag) {
        amount *= 2;
        type = kBoosted;
    }
    Wallet().AddItem(economy::CurrencyType::Coin, amount);
    scene::LocalCommonUtil::ShowBB(BBType::IncomeText, cn.node, stall, amount.ToFloat(), type, kBoostIncluded);
}

void CustomerMgr::BuyFoodEnd(CustomerNor& cn) {
    cn.RemoveHaveBeenStall();
    cn.IsBoundForBar() ? TakeDrinkToStool(cn) : GOCola(cn);
}

// Wakes whoever was waiting for the delivery. For tmId that is the customer at the head of the
// given line, once they have stopped walking; for a stall, those marked NoFood there. The payload
// must hold a StockUpdateEventData, or the cast throws.
void CustomerMgr::StockEvent(const Payload& data) {
    const auto [id, index] = std::any_cast<staff::StockUpdateEventData>(data);
    if (id == APPConst::tmId) {
        for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::TakeMeal)) {
            if (cn->lineIndex == index && cn->queueIndex == 0 && !cn->IsWalking()) cn->Run(NCTakeMealEnd(*cn));
        }
        return;
    }
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::BuyFood)) {
        if (cn->targetStallId == id && cn->lineIndex == StallLine::NoFood) cn->Run(BuyFoodEndIE(*cn));
    }
}

}  // namespace customers
