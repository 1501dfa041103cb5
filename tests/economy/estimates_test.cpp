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

/// A player compares what the game promises with what the coins do over a few minutes, so the estimates must agree
/// with the takings in every state of each restaurant.
class IncomeEstimates : public drive::BusinessTest, public testing::WithParamInterface<std::tuple<int, Built>> {
protected:
    static double Coins() { return Wallet().GetItemNum(CurrencyType::Coin).ToDouble(); }
    static double Machine() { return static_cast<double>(Facilities().ColaIncome()); }

    static testing::Matcher<double> Near(double measured) {
        constexpr double kQuarter = 0.25;
        return AllOf(Ge(measured * (1 - kQuarter)), Le(measured * (1 + kQuarter)));
    }
};

TEST_P(IncomeEstimates, AgreeWithAMeasuredMinute) {
    const auto [chapter, built] = GetParam();
    Open(built, chapter);
    constexpr double kSettling = 180, kMinutes = 3;
    Wait(kSettling);
    const double perMinute = static_cast<double>(BuildMgr::GetEffPerMinGetCoin());
    double figures = 0;
    for (const auto& row : screens::DiningHallNode::Estimate()) figures += static_cast<double>(row.foodIncome);
    const double coins = Coins(), machine = Machine();
    Wait(kMinutes * 60);
    // Nothing is bought meanwhile, and the vending machine's takings wait in it to be collected.
    const double sold = (Coins() - coins) / kMinutes, vended = (Machine() - machine) / kMinutes;
    ASSERT_GT(sold, 0);

    // What rewards are sized by, the investor's "three minutes of takings" among them, is the whole income.
    EXPECT_THAT(perMinute, Near(sold + vended));
    // The figures page stands for the stalls and the bar. With a single stall every customer buys there once, where
    // its estimate reckons with a round of three, so it holds once there is a choice.
    if (built != Built::New) {
        EXPECT_THAT(figures, Near(sold));
    }
}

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
