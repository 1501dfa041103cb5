/*
 * Checks when the offer to finish an upgrade for diamonds appears and what accepting it costs. The
 * rules are first asked of BenefitMgr directly with chosen coins and prices, then played through
 * the dining panel, where the offer's box, the purchase and the booked power must agree.
 */
#include "config/app_const.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/core/clock.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "support/facility_test.h"
#include "support/game_test.h"

namespace screens {
namespace {

using namespace economy;

// The count is read again before each grant, so stalls already unlocked are included and granting
// stops at ten.
void BuildTenStalls() {
    for (const BuildRef& stall : BuildMgr::GetOrderStalls()) {
        if (BuildMgr::GetAllUnlockStallNum() < 10) StallPurchase(stall->id).Grant();
    }
}

class BenefitRules : public drive::GameTest {
protected:
    static bool Shows(int coins, int id, int price = 1000, bool isReset = false) {
        Wallet().SetNumItem(CurrencyType::Coin, coins);
        return BenefitMgr::Instance().IsShowBenefitObj(price, BenefitModel::Here(id), true, isReset);
    }
};

TEST_F(BenefitRules, WaitsForTenStallsAndThenForHalfThePrice) {
    Record().useBenefitTimes = 1;
    BenefitMgr::Instance().ResetData();
    EXPECT_EQ(BenefitMgr::remainTimes(), 1);
    EXPECT_FALSE(Shows(600, 1));

    BuildTenStalls();
    // At a price of 1000 the box shows from 500 coins, half the price, up to but not including
    // 900.
    for (const auto& [coins, shows] : {std::pair{499, false}, {500, true}, {899, true}, {900, false}}) {
        EXPECT_EQ(Shows(coins, 1), shows) << coins;
    }
    Record().useBenefitTimes = 0;
    // 600 coins lie inside the band, so it is the zero in the record that hides the box, until
    // ResetData brings it back.
    EXPECT_FALSE(Shows(600, 1));
    BenefitMgr::Instance().ResetData();
    EXPECT_TRUE(Shows(600, 1));
}

TEST_F(BenefitRules, OneSlotKeepsTheBoxUntilTheCoinsLeaveItsBandAndAUseBringsAPause) {
    BuildTenStalls();
    EXPECT_TRUE(Shows(600, 1));
    // 800 of 1500 is inside the band for id 2, but id 1 holds the slot and 800 is still inside its
    // own band of 500 to 900.
    EXPECT_FALSE(Shows(800, 2, 1500));
    // 950 is past 900, so id 1 gives up the slot, and 950 of 1500 lets id 2 take it.
    EXPECT_TRUE(Shows(950, 2, 1500));
    // 950 is under half of 5000, so the reset frees the slot and id 1 can have it on the next
    // line.
    EXPECT_FALSE(Shows(950, 2, 5000, true)) << "its next level is too dear";
    EXPECT_TRUE(Shows(950, 1, 1200));

    BenefitMgr::Instance().RecordTime();
    EXPECT_FALSE(Shows(950, 1, 1200));
    // The integer division rounds down, so one is added to be sure of outlasting the interval: 90
    // would give 1 + 1 = 2.
    Do(fmt::format("away {}", config::AppConst().BenefitInterval / 60 + 1));
    EXPECT_TRUE(Shows(950, 1, 1200));
}

using GiftBox = drive::FacilityTest;

TEST_F(GiftBox, TradesDiamondsAndEveryCoinForTheUpgradeAndBooksItsPower) {
    BuildTenStalls();
    Wait(3);
    Wallet().AddItem(CurrencyType::Bottle, 5000);
    // Taken before the upgrade, because the checks at the end need the price and power of the step
    // that was bought.
    const Purchase table = FurnitureUpgrade(APPConst::ptAreaId, 0);
    const int usedPower = Facilities().AllUsedPower(), cost = config::AppConst().BenefitSpendDiamond;
    Open("RepastPanel");
    const auto accept = [&](int diamonds) {
        SetBalance(diamonds, CurrencyType::Diamond);
        // Six tenths of the price lies between the half and the nine tenths at which the box
        // shows.
        SetBalance(table.price * 6 / 10);
        // A failed ASSERT here leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(Shows("benefit_obj"));
        Press("build_btn");
        Tap("ensure_btn");
        EXPECT_FALSE(UIMgr::IsShowing("BenefitPanel"));
    };

    // One diamond short: the coins stay and no use is counted.
    accept(cost - 1);
    EXPECT_GE(Balance(), table.price * 6 / 10);
    EXPECT_EQ(BenefitMgr::remainTimes(), 3);

    accept(cost);
    // The trade takes whatever coins there are, though they are only six tenths of the price.
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Balance(CurrencyType::Diamond), 0);
    EXPECT_EQ(TextOf("curTableNum_text"), "2/4");
    EXPECT_EQ(Facilities().AllUsedPower(), usedPower + table.power);
    EXPECT_EQ(BenefitMgr::remainTimes(), 2);
    EXPECT_FALSE(Shows("benefit_obj"));
}

}  // namespace
}  // namespace screens
