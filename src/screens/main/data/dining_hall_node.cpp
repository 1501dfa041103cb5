/*
 * Estimates what each built stall earns and shows it beside live customer figures. InitPage
 * computes the rows and their total, and UpdateContent writes them out. The timer in OnUpdate
 * repeats only the second step, so seats, queue and stock stay current while the estimate and the
 * row order hold until the next InitPage. Row position carries meaning: Estimate places the best
 * and worst stalls where DiningHallEle looks for them.
 */
#include "screens/main/data/dining_hall_node.h"

#include "config/app_const.h"
#include "customers/catalogue/arrivals.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"

namespace screens {

using namespace economy;
using APPConst::btId;

namespace {

constexpr float kRefreshSeconds = 5;
// Estimate arranges the rows to fit these places, and DiningHallEle picks its tips by them, so
// both sides must change together.
constexpr int kBestRow = 0, kWorstRow = 1;
constexpr int kBarPercentIndex = 2;

std::string PerMinute(std::string value) {
    return std::move(value) + "/" + LanguageMgr::GetTranstion(1, 3);
}

std::string CoinsPerMinute(std::int64_t coins) {
    return PerMinute(NumberConvert::ConvertToFloat(static_cast<float>(coins)));
}

std::string People(int count) {
    return LanguageMgr::GetTranstion(1, 10, count);
}

// Say the buff is 1.5, the price 10 and there are 4 seats: a round is 60. With a ReckonParam of 2
// and a percentage of 50 the result is 60 * 2 * 50 / 100 = 60. The percentage is cast to float
// before the division, so no fraction is lost until the final rounding, where a tie goes to the
// even number.
std::int64_t BarIncome() {
    const auto& constants = config::AppConst();
    const float round = LoveMapAttribute::Instance().GetBarBuff() *
                        static_cast<float>(Facilities().GetFoodSellPrice(btId)) *
                        static_cast<float>(Facilities().GetBarSeats(btId));
    return RoundHalfEven<std::int64_t>(round * constants.ReckonParam *
                                       static_cast<float>(constants.comIntParam2[kBarPercentIndex]) / 100);
}

}  // namespace

std::vector<DHallDataModel> DiningHallNode::Estimate() {
    std::vector<DHallDataModel> rows;
    const int places = Facilities().GetTotalPos();
    for (const auto& food : config::StallFood_DataBase::All()) {
        const int id = food.ID, level = BuildMgr::GetUserBuildLevelById(id);
        // Unbuilt stalls have a level of 0 or less and are left out, as is `kejId` at any level.
        if (level <= 0 || id == APPConst::kejId) continue;
        rows.push_back(
            {id, level,
             id == btId ? BarIncome() : BuildDataMgr::GetReckonGetCusNum(id, places, BuildDataMgr::GetFoodPrice(id))});
    }
    // The stable sort keeps stalls with equal income in table order.
    std::ranges::stable_sort(rows, DataSort);
    // Moves the last row up to second place and shifts the rest down: 90, 70, 50, 20 becomes 90,
    // 20, 70, 50. The size check keeps `end() - 1` valid for an empty list and leaves a single row
    // as the best.
    if (rows.size() > kWorstRow) std::rotate(rows.begin() + kWorstRow, rows.end() - 1, rows.end());
    return rows;
}

void DiningHallNode::Bind(Fields& fields) {
    BIND(stallSVIF, ctGetCoinEff, cusEffic, cusCalNum, ctOutQueueNum, cusLoseNum);
}

void DiningHallNode::OnWake() {
    stallSVIF->onRow.Add(this, &DiningHallNode::OnUpdateItem);
}

bool DiningHallNode::DataSort(const DHallDataModel& a, const DHallDataModel& b) {
    return a.foodIncome > b.foodIncome;
}

void DiningHallNode::InitPage() {
    UpdateData();
}

void DiningHallNode::UpdateDataISV() {
    stallDataList = Estimate();
    // Starts again from 0, since the total would otherwise grow with each InitPage.
    foodIncomeEffic = 0;
    for (const DHallDataModel& row : stallDataList) foodIncomeEffic += row.foodIncome;
}

void DiningHallNode::UpdateData() {
    UpdateDataISV();
    UpdateContent();
}

void DiningHallNode::OnUpdate() {
    timer += Time::Delta();
    if (timer < kRefreshSeconds) return;
    // Time beyond the five seconds is dropped, not carried over, so a long frame causes one
    // refresh and not several.
    timer = 0;
    UpdateContent();
}

void DiningHallNode::UpdateContent() {
    ctGetCoinEff->SetText(CoinsPerMinute(foodIncomeEffic));
    cusEffic->SetText(
        PerMinute(FormatNumber(NumberConvert::ReserveTwoDecimal_2(Facilities().GetCount(APPConst::zdtId)))));
    cusCalNum->SetText(People(BuildMgr::State().allUnlockSeatNum));
    ctOutQueueNum->SetText(People(BuildDataMgr::GetCtOutQueueNum()));
    cusLoseNum->SetText(PerMinute(FormatNumber(customers::CustomerLogic::OutFlowEff())));
    // Run on each refresh, even with the same count, so that the rows can show changed stock.
    stallSVIF->Init(std::ssize(stallDataList));
}

void DiningHallNode::OnUpdateItem(int index, Handle<Node> row) {
    row->Get<DiningHallEle>()->BindData(stallDataList.at(index), index);
}

void DiningHallEle::Bind(Fields& fields) {
    BIND(icon, foodName, foodIncome, coinIncome, reckonIncome, incomeMaxTip, incomeMinTip);
}

void DiningHallEle::BindData(const DHallDataModel& ddm, int index) {
    incomeMaxTip->SetActive(index == kBestRow);
    incomeMinTip->SetActive(index == kWorstRow);
    const auto& food = *BuildMgr::GetStallFoodTable(ddm.id);
    icon->SetSprite(AssetMgr::Instance().LoadTexture(food.stallSmallIconAB, food.stallSmallIcon));
    foodName->SetText(LanguageMgr::GetTranstion(food.title));
    reckonIncome->SetText(CoinsPerMinute(ddm.foodIncome));

    // The bar shows its seats where other stalls show their stock, and the caption changes with
    // it: text 12 for the bar, 8 otherwise.
    const bool isBar = ddm.id == btId;
    foodIncome->SetText(LanguageMgr::GetTranstion(12, isBar ? 12 : 8));
    coinIncome->SetText(
        FormatNumber(isBar ? Facilities().GetBarSeats(btId) : BuildDataMgr::Instance().GetStockeNum(ddm.id)));
}

}  // namespace screens
