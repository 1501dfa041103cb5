#include "config/tables/missions.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "screens/main/data/dining_hall_node.h"
#include "support/business_test.h"

namespace economy {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using drive::Built;

/// A restaurant in business, as a player watching the coins sees it.
class TakingsTest : public drive::BusinessTest {
protected:
    struct Takings {
        double sold, vended;
    };

    /// Coins a minute over a few, once it has filled up: from sales, and from the vending machine, where they wait to
    /// be collected. Nothing is bought meanwhile.
    Takings Measure() {
        constexpr double kMinutes = 3;
        const double coins = Coins(), machine = Machine();
        Wait(kMinutes * 60);
        return {(Coins() - coins) / kMinutes, (Machine() - machine) / kMinutes};
    }

    void Settle() { Wait(180); }

private:
    static double Coins() { return Wallet().GetItemNum(CurrencyType::Coin).ToDouble(); }
    static double Machine() { return static_cast<double>(Facilities().ColaIncome()); }
};

/// A player compares what the game promises with what the coins do over a few minutes, so the estimates must agree
/// with the takings in every state of each restaurant.
class IncomeEstimates : public TakingsTest, public testing::WithParamInterface<std::tuple<int, Built>> {
protected:
    static testing::Matcher<double> Near(double measured) {
        constexpr double kQuarter = 0.25;
        return AllOf(Ge(measured * (1 - kQuarter)), Le(measured * (1 + kQuarter)));
    }
};

TEST_P(IncomeEstimates, AgreeWithAMeasuredMinute) {
    const auto [chapter, built] = GetParam();
    Open(built, chapter);
    Settle();
    const double perMinute = static_cast<double>(BuildMgr::GetEffPerMinGetCoin());
    double figures = 0;
    for (const auto& row : screens::DiningHallNode::Estimate()) figures += static_cast<double>(row.foodIncome);
    const Takings takings = Measure();
    ASSERT_GT(takings.sold, 0);

    // What rewards are sized by, the investor's "three minutes of takings" among them, is the whole income.
    EXPECT_THAT(perMinute, Near(takings.sold + takings.vended));
    // The figures page stands for the stalls and the bar, reckoned for guests who eat at three stalls, as it says.
    // With a single stall every customer buys there once, so it reads three times what the stall takes.
    const double reckonedOver = built == Built::New ? 3 : 1;
    EXPECT_THAT(figures, Near(reckonedOver * takings.sold));
}

/// Everything can be at its top level while the chain still asks for coins, and then there is nothing else to do.
class CoinMissions : public TakingsTest, public testing::WithParamInterface<int> {};

TEST_P(CoinMissions, TakeAFullRestaurantAtMostTenMinutes) {
    Open(Built::Full, GetParam());
    Settle();
    const Takings takings = Measure();
    const double perMinute = takings.sold + takings.vended;
    ASSERT_GT(perMinute, 0);

    // To earn in all, to earn another and to save up.
    constexpr std::array kCoinKinds = {0, 1, 2};
    constexpr double kMostMinutes = 10;
    int asked = 0;
    for (const auto& mission : config::TaskList_DataBase::All()) {
        if (std::ranges::find(kCoinKinds, mission.TaskType) == kCoinKinds.end() ||
            mission.TaskParam.at(0) != CurrencyType::Coin)
            continue;
        ++asked;
        EXPECT_LE(mission.TaskParam.at(1) / perMinute, kMostMinutes) << "mission " << mission.ID;
    }
    EXPECT_GT(asked, 0);
}

INSTANTIATE_TEST_SUITE_P(EachRestaurant, CoinMissions, testing::Values(1, 2));

std::string Name(const testing::TestParamInfo<std::tuple<int, Built>>& info) {
    constexpr std::array<const char*, 3> kBuilt = {"New", "Half", "Full"};
    return kBuilt.at(static_cast<int>(std::get<1>(info.param))) + std::string("Restaurant") +
           std::to_string(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EachRestaurant, IncomeEstimates,
                         testing::Combine(testing::Values(1, 2), testing::Values(Built::New, Built::Half, Built::Full)),
                         Name);

}  // namespace
}  // namespace economy
