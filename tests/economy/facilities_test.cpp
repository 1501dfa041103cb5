/*
 * Checks the figures behind the facilities: food prices, stock, income, mood, the vending machine
 * and customer flow. Several tests replace config tables with small ones, so that expected numbers
 * can be worked out by hand, and then ask FacilityTables, BuildDataMgr, UIPanelComMgr or BuildMgr
 * for the result. The fixture buys the stall kcId first, because the stock and income tests need a
 * working stall.
 */
#include "config/app_const.h"
#include "config/tables/customers.h"
#include "economy/economy_test.h"
#include "economy/facilities/build_data_mgr.h"
#include "framework/language/language_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace economy {
namespace {

using namespace config;
using enum EventKey;
using testing::FieldsAre;

class FacilitiesTest : public EconomyTest {
protected:
    FacilitiesTest() { StallPurchase(kcId).Grant(); }

    static BuildDataMgr& Stock() { return BuildDataMgr::Instance(); }
    // AddStock takes a change, not a total, so the current stock is subtracted; going from 25
    // portions to 5 passes -20.
    static void SetStock(int portions) {
        Stock().AddStock(kcId, portions - Stock().GetStockeNum(kcId), 0, BuildDataMgr::kPortions, false);
    }
    static void Review(bool isGood, int count = 1) {
        while (count-- > 0)
            Facilities().SetCommentData(std::make_shared<CommentModel>(CommentModel{.isGoodComment = isGood}));
    }
};

TEST_F(FacilitiesTest, FoodPricesClimbThroughTheStagesAndStayExact) {
    // Too large for 32 bits, and a float would lose its final 1, so an exact comparison exposes
    // either type anywhere in the sum.
    constexpr std::int64_t kLast = (1LL << 40) + 1;
    StallFood_1_Data::DataArray() = {{.ID = 7, .baseSell = 10, .baseUpgrade = 100}};
    // After the id and stage come the stage's last level, the price gain per level, the gain on
    // completing the stage and, in the first row, the upgrade cost per level. Level 24 sells at 10
    // + 23 * 2 = 56, level 25 adds the 30 for completion to make 86, and level 26 adds 3 to make
    // 89.
    StallLevel_1_Data::DataArray() = {
        {7, 1, "", 24, 2, 30, 5}, {7, 2, "", 49, 3, 40}, {7, 3, "", 74, 4, 50}, {7, 4, "", 99, 5, kLast}};
    const std::tuple<int, std::int64_t, int, int> cases[] = {
        // food level, price, the stage that holds it, the stage completed
        {1, 10, 1, 1},   {24, 56, 1, 1},  {25, 86, 2, 1},          {26, 89, 2, 1},
        {50, 198, 3, 2}, {99, 464, 4, 3}, {100, 464 + kLast, 4, 4}};
    for (const auto& [level, price, holding, completed] : cases) {
        EXPECT_EQ(FacilityTables::GetFoodSell(7, level), price) << level;
        // The two lookups differ at the boundaries: level 25 is held by stage 2 but has completed
        // stage 1. Below the first completion and beyond the last stage, both stay within the
        // table.
        EXPECT_EQ(FacilityTables::GetStallLevel(7, level)->Level, holding) << level;
        EXPECT_EQ(FacilityTables::GetCurStallLevel(7, level)->Level, completed) << level;
    }
    const auto& first = *FacilityTables::GetStallLevel(7, 1);
    // Level 10 costs 100 + 10 * 5 = 150. Level 30 lies past the stage, so it is charged as level
    // 24: 100 + 24 * 5 = 220.
    EXPECT_EQ(FacilityTables::GetStallUpgradeNeedPrice(7, 10, first), 150);
    EXPECT_EQ(FacilityTables::GetStallUpgradeNeedPrice(7, 30, first), 220);
    // The completion gain that a level is heading for, with level 25 still counting towards stage
    // 1. Past the last stage the answer is -1.
    const std::pair<int, std::int64_t> steps[] = {{2, 30}, {25, 30}, {26, 40}, {100, kLast}, {101, -1}};
    for (const auto& [level, step] : steps) EXPECT_EQ(FacilityTables::GetIncreaseFoodSell(7, level), step) << level;
}

TEST_F(FacilitiesTest, StallNamesAreListedAsTheLanguageListsThem) {
    const auto& stalls = StallFood_DataBase::All();
    ASSERT_GE(stalls.Count(), 2);
    const int ids[] = {stalls[0].ID, stalls[1].ID};
    const auto name = [](int id) {
        // Translated at the time of the call, so the expected names follow the language switched
        // to in the loop.
        return framework::LanguageMgr::GetTranstion(StallFood_DataBase::GetPropertyByID(id)->title);
    };
    const std::pair<int, std::string> cases[] = {{1, ", "}, {5, ", "}, {0, "、"}, {6, "、"}};
    for (const auto& [row, separator] : cases) {
        Do(fmt::format("language {}", row));
        EXPECT_EQ(FacilityTables::GetStallNames(ids), name(ids[0]) + separator + name(ids[1])) << row;
        EXPECT_EQ(FacilityTables::GetStallNames(std::span(ids, 1)), name(ids[0])) << row;
    }
}

TEST_F(FacilitiesTest, ASaleTakesMorePortionsAtHigherLevelsAndNeverPartOfThem) {
    Stock().isOnceClearAllFood = true;
    SetStock(25);
    // With this switch on, a sale takes ten portions, or whatever is left: 25 becomes 15, 5 and 0.
    for (const int left : {15, 5, 0}) EXPECT_THAT(Stock().CostStock(kcId), FieldsAre(true, left > 0, left));
    EXPECT_FALSE(Stock().CostStock(kcId).isSold);
    Stock().isOnceClearAllFood = false;

    // A sale takes one portion at level 49, two from 50 and three at 100. One portion at level 60
    // is therefore not sold and stays. The levels must not decrease, since RaiseFoodTo cannot
    // lower them.
    const std::tuple<int, int, bool, bool, int> cases[] = {// food level, stock; sold, enough for another, left
                                                           {49, 5, true, true, 4},
                                                           {50, 5, true, true, 3},
                                                           {60, 2, true, false, 0},
                                                           {60, 1, false, false, 1},
                                                           {100, 5, true, false, 2}};
    for (const auto& [level, stock, isSold, hasMore, left] : cases) {
        RaiseFoodTo(kcId, level);
        SetStock(stock);
        EXPECT_THAT(Stock().CostStock(kcId), FieldsAre(isSold, hasMore, left)) << level;
    }
    EventLog log{UpdateStallInventory};
    // The bar sells without keeping stock, so no inventory event follows.
    EXPECT_TRUE(Stock().CostStock(btId).isSold);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(FacilitiesTest, StockStartsFullGrowsWithItsStoreAndIsRefilledWhereItRanOut) {
    const int capacity = Stock().GetLibraryNum(kcId);
    EXPECT_EQ(Stock().CostStock(kcId).remainNum, capacity - 1);
    InventoryUpgrade(kcId).Grant();
    EXPECT_GT(Stock().GetLibraryNum(kcId), capacity);
    // The upgrade adds as many portions as it adds room, so the one sold above is still the only
    // one missing.
    EXPECT_EQ(Stock().GetStockeNum(kcId), Stock().GetLibraryNum(kcId) - 1);

    SetStock(0);
    EXPECT_EQ(Stock().GetStallNeedAddStockId(), kcId);
    EventLog log{StockUpdate, UpdateStallInventory};
    Stock().AddAllStock();
    EXPECT_THAT(log.Take(), ElementsAre(StockUpdate, UpdateStallInventory));
    EXPECT_EQ(Stock().GetStockeNum(kcId), Stock().GetLibraryNum(kcId));
}

TEST_F(FacilitiesTest, EachEntryRollsTheStockAndCountsThePlacesOnce) {
    const int places = BuildMgr::State().allUnlockSeatNum;
    const int capacity = Stock().GetLibraryNum(kcId);
    std::set<int> rolled;
    // Repeated often enough for each of the three possible stocks to turn up. The repetition also
    // shows that Init does not add the places again on every entry.
    for (int entry = 0; entry < 60; ++entry) {
        Stock().InitData();
        Facilities().Init();
        rolled.insert(Stock().GetStockeNum(kcId));
    }
    EXPECT_THAT(rolled, ElementsAre(1, capacity / 2, capacity));
    EXPECT_EQ(BuildMgr::State().allUnlockSeatNum, places);
}

TEST_F(FacilitiesTest, IncomeIsReckonedFromPricesFlowAndPower) {
    AppConst_Data::DataArray().ADsIncomeParam = {60, 2, 0, 0};
    AppConst_Data::DataArray().comFaParam2 = {1.5f};
    AppConst_Data::DataArray().ReckonParam = 0.5f;
    Facilities().GetUIDataModel(kcId).num1 = 100;
    Facilities().GetUIDataModel(zdtId).count = 4;
    // Worked out: 60 + 4 * 100 * 2 = 860, times 1.5 and times 5 gives 6450.
    EXPECT_EQ(BuildMgr::GetAddCoinBuffer(5), (60 + 4 * 100 * 2) * 1.5 * 5);
    // Assigning to an integer drops the fraction, as the income per minute is in whole coins.
    const std::int64_t oneCounter = 0.5 * 60 / Facilities().GetTakeMealTime(kcId, 1) * 100;
    EXPECT_EQ(BuildMgr::GetOfflineIncomePerMin(), oneCounter);
    // From 55 upwards the factor is the power cut down to its leading digit, in thousandths: 250
    // counts as 200 and gives 0.2. A power of 9 gives nothing.
    for (const auto& [power, factor] : {std::pair{9, 0.f}, {55, 0.05f}, {250, 0.2f}, {999, 0.9f}, {3500, 3.f}}) {
        Wallet().SetNumItem(CurrencyType::Bottle, power);
        EXPECT_EQ(BuildDataMgr::Factor(), factor);
    }

    BuffetUpData_1_Data::DataArray().clear();
    EXPECT_EQ(BuildMgr::GetEffPerMinGetCoin(), oneCounter * 1.5) << "the estimate fails, so the stalls' sum stands in";
    SceneChangeMgr::Instance().isLoading = true;
    // While a scene is loading the income reads as zero, even though the fallback above would
    // still have a value.
    EXPECT_EQ(BuildMgr::GetEffPerMinGetCoin(), 0);
}

TEST_F(FacilitiesTest, AMealEnjoysItsOwnTableAndAMatchEveryTable) {
    const float atFirst = Facilities().GetAreaTakeMealMoodValue(ptSeatId, 0, ptAreaId);
    const float matchRate = Facilities().GetMatchSuccendRate(ptAreaId);
    const int table = Facilities().GetMoodValue({ptSeatId, 1, ptAreaId});
    // Only the table at position 1 improves. A meal at table 0 feels nothing, a meal at table 1
    // feels the whole gain, and the area's match rate rises by the gain divided by 200.
    Facilities().SetPieceLevel({ptSeatId, 1, ptAreaId}, 4);
    const int gain = Facilities().GetMoodValue({ptSeatId, 1, ptAreaId}) - table;
    ASSERT_GT(gain, 0);
    EXPECT_EQ(Facilities().GetAreaTakeMealMoodValue(ptSeatId, 0, ptAreaId), atFirst);
    EXPECT_EQ(Facilities().GetAreaTakeMealMoodValue(ptSeatId, 1, ptAreaId), atFirst + gain);
    EXPECT_FLOAT_EQ(Facilities().GetMatchSuccendRate(ptAreaId), matchRate + gain / 200.f);
    services::AdSpotMgr::Instance().cpMatchSuccRatio = 150;
    // The bonus would push the rate past certainty, so it stops at 1.
    EXPECT_EQ(Facilities().GetMatchSuccendRate(ptAreaId), 1);
}

TEST_F(FacilitiesTest, TheMachineSellsWhatIsWantedOrElseWhatIsLeft) {
    const ColaItemData& water = *Facilities().ItemDataList()[0];
    // Copied before the first purchase, because water is a reference to the machine's own item.
    const int count = water.goodCount;
    EXPECT_EQ(Facilities().BuyColaItem(water.itemId), UIPanelComMgr::kBoughtWanted);
    // Item 2 cannot be had, so the machine sells water instead until the remaining count - 1
    // bottles are gone.
    for (int sold = 1; sold < count; ++sold) EXPECT_EQ(Facilities().BuyColaItem(2), UIPanelComMgr::kBoughtOther);
    EXPECT_EQ(Facilities().BuyColaItem(water.itemId), UIPanelComMgr::kBoughtNothing);
    const float price = Facilities().GetColaMachineItem(water.itemId)->sell * Wallet().GetAddCoinAllBuff();
    // Each sale is rounded before it is added: three sales at 2.5 would bring 6, not 8.
    EXPECT_EQ(Facilities().ColaIncome(), count * RoundHalfEven(price));
    EXPECT_EQ(Facilities().ColaYield(), 0);
    EXPECT_EQ(Facilities().ColaMachineItemNum(), 0);
}

TEST_F(FacilitiesTest, TheLastHundredReviewsSetTheFlow) {
    // Each row gives a range of good-review rates and its factor. Rates from 50 to 59 fall between
    // rows and give 0, and the row without a range applies at 100.
    CustomerFlowFactor_1_Data::DataArray() = {{0, {10, 49}, -5}, {1, {60, 79}, 10}, {2, {80, 99}, 20}, {3, {}, 30}};
    Record().GetCommentDataSer().goodComment = 0;
    EXPECT_EQ(Facilities().RidershipFactor(), 0);
    EventLog carnivals{AdActivityEvent};
    // A hundred bad reviews fill the window, so each good one then pushes out a bad one and the
    // rate equals the number of good reviews.
    Review(false, 100);
    int good = 0;
    for (const auto& [rate, factor] : {std::pair{0, -5}, {49, -5}, {55, 0}, {60, 10}, {99, 20}, {100, 30}}) {
        // Adds only the difference from the previous rate, for example 55 - 49 = 6, so the rates
        // must be listed in rising order.
        Review(true, rate - std::exchange(good, rate));
        EXPECT_EQ(Facilities().GetGoodCommentRate(), rate);
        EXPECT_EQ(Facilities().RidershipFactor(), factor) << rate;
    }
    Review(true, 5);
    // The windowed count stops at 100 while the total goes on to 105, and only 20 reviews are kept
    // in the list.
    EXPECT_EQ(Facilities().GetGoodCommentNum(), 100);
    EXPECT_EQ(Facilities().GetTotalGoodCommentNum(), 105);
    EXPECT_EQ(Facilities().GetCommentModelList().size(), 20u);
    // The whole climb raises the carnival event once, and the five further good reviews at the top
    // do not repeat it.
    EXPECT_EQ(carnivals.Take().size(), 1u);
}

}  // namespace
}  // namespace economy
