/*
 * Plays the economy as a buyer would, through the purchases on offer, and checks what can be
 * reached, what survives and what a refusal leaves behind. Standing writes the state as lines of
 * text, so two moments compare with one equality and a failure shows the line that differs. Shop
 * does the buying in the random runs, which go once through chapter 1 and once through chapter 2;
 * the refusal tests try single purchases instead.
 */
#include "config/tables/missions.h"
#include "economy/economy_test.h"
#include "engine/core/random.h"
#include "framework/panels/ui_common_util.h"
#include "staff/staff_mgr.h"

namespace economy {
namespace {

/// Everything that a purchase can change and a restart must bring back, a line for each.
std::vector<std::string> Standing() {
    std::vector<std::string> lines;
    for (int areaId = kStallHallArea; areaId <= kejAreaId; ++areaId) {
        // The match rate is asked only for areas listed in repastIds; the others write 0, so the
        // line keeps one shape.
        lines.push_back(fmt::format(
            "area {} open {}, match {}", areaId, BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId),
            std::ranges::count(UIPanelComMgr::repastIds, areaId) ? Facilities().GetMatchSuccendRate(areaId) : 0));
        for (const BuildRef& item : BuildUpgradeMgr::GetCurAreaById(areaId)) {
            lines.push_back(fmt::format("{}/{} at {}", item->id, item->pos, item->level));
        }
    }
    // The offers are written in list order, so a mere change of order counts as a difference too.
    for (const Purchase& next : AllPurchases())
        lines.push_back(fmt::format("{} coins, {} power", next.price, next.power));
    for (int item = CurrencyType::Coin; item <= CurrencyType::Diamond; ++item) {
        lines.push_back(fmt::format("item {}: {}", item, Wallet().GetItemNum(item)));
    }
    const int places = BuildMgr::State().allUnlockSeatNum;
    lines.push_back(fmt::format("power {} of {}, places {}, rest seats {}, goods worth {}, income {}",
                                Facilities().AllUsedPower(), Wallet().GetMaxPower(), places, BuildMgr::GetRestAreaNum(),
                                Facilities().ColaYield(), BuildMgr::GetEffPerMinGetCoin()));
    return lines;
}

class ProgressionTest : public EconomyTest, public testing::WithParamInterface<int> {
protected:
    ProgressionTest() {
        GoToChapter(GetParam());
        GetRich();
    }

    /// Buys at random, obeying every gate, until it has bought `most` or nothing that it wants is ready.
    void Shop(const std::function<bool(const Purchase&)>& wants, int most = 100'000) {
        for (; most > 0; --most) {
            // The list is asked for afresh on each turn, since a purchase can open or close
            // others, and one already bought refuses a second Buy.
            std::vector<Purchase> ready = AllPurchases();
            std::erase_if(ready, [&](const Purchase& next) { return !next.IsReady() || !wants(next); });
            // Running out of ready purchases ends the run without a failure, so a caller that
            // expects everything to be bought must look at what is left.
            if (ready.empty()) return;
            // The return above keeps this range from being empty; with three ready, the index is
            // 0, 1 or 2.
            Purchase& chosen = ready[dice.HalfOpen(0, std::ssize(ready))];
            const BigInteger before = Wallet().GetItemNum(chosen.currency);
            // A failed ASSERT leaves Shop alone, and the test that called it goes on.
            ASSERT_TRUE(chosen.Buy());
            ASSERT_EQ(Wallet().GetItemNum(chosen.currency), before - chosen.price);
            ASSERT_GE(Facilities().RemainPower(), 0);
        }
    }
    static bool Anything(const Purchase&) { return true; }

    /// Three in four of a full list of reviews are good.
    static void EarnReviews() {
        // Of i = 0 to 7 only 0 and 4 give a bad review, which leaves six good ones in eight.
        for (int i = 0; i < 2 * maxCommentNum; ++i) {
            Facilities().SetCommentData(std::make_shared<CommentModel>(CommentModel{.isGoodComment = i % 4 != 0}));
        }
    }

    // One stream lasts the whole test, so a second call of Shop goes on with new draws instead of
    // repeating the first ones.
    RandomStream dice;
};

// Stars never fall, so these two halves show that no order of purchases can strand a player.
TEST_P(ProgressionTest, TheWholeKitchenNeedsNoPowerAndThenPowersEverything) {
    // With no diamonds, this half also shows that nothing priced in them is needed to pass the
    // rating gates.
    Wallet().SetNumItem(CurrencyType::Diamond, 0);
    EarnReviews();
    Shop([](const Purchase& next) { return next.power == 0; });
    // Other gates may still be shut here; one of kind Rating would mean that the power-free
    // purchases bring too few stars.
    for (const Purchase& left : AllPurchases())
        EXPECT_NE(left.gate.kind, Gate::Rating) << left.gate.needed << " is out of reach at " << Wallet().StarNum();

    FillRestaurant();
    EXPECT_LE(Facilities().AllUsedPower(), BuildUpgradeMgr::GetAllPower(GetParam()));
}

TEST_P(ProgressionTest, ABuyerWhoObeysEveryGateReachesEverything) {
    GetRich(CurrencyType::Diamond);
    EarnReviews();
    Shop(Anything);
    // RoomInMachine is the one gate that may stay shut. An empty list would pass this loop too, so
    // the star and order totals below are what prove that the buying got to the end.
    for (const Purchase& left : AllPurchases()) EXPECT_EQ(left.gate.kind, Gate::RoomInMachine) << left.gate.needed;
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Star), Wallet().GetMaxStarNum());
    EXPECT_EQ(Areas().GetUnlockOrderByType(StallAreaType), BuildAreaMgr::kOrdersDone);
    EXPECT_EQ(Areas().GetUnlockOrderByType(OtherAreaType), BuildAreaMgr::kOrdersDone);
}

// Diamonds are shared by the restaurants, and nobody has to buy them: a star holds back the promotions after it.
TEST_P(ProgressionTest, TheMissionsDiamondsPayForEveryStarAndShowpieceOfBothRestaurants) {
    BigInteger earned = 0;
    for (const int chapter : {1, 2}) {
        for (const auto& mission : config::TaskList_DataBase::All(chapter)) {
            for (const auto& [item, amount] : UICommonUtil::GetSplitArr(mission.Reward))
                if (item == CurrencyType::Diamond) earned += amount;
        }
    }
    // The whole sum is there from the start, so this shows that the total is enough, not that each
    // diamond arrives in time.
    Wallet().SetNumItem(CurrencyType::Diamond, earned);
    // 3 - n swaps 1 and 2: each run starts with its own chapter and goes on to the other with the
    // diamonds that are left.
    for (const int chapter : {GetParam(), 3 - GetParam()}) {
        GoToChapter(chapter);
        GetRich();
        EarnReviews();
        Shop(Anything);
        for (const Purchase& left : AllPurchases()) {
            EXPECT_EQ(left.gate.kind, Gate::RoomInMachine)
                << "in restaurant " << chapter << ", " << left.price << " of item " << left.currency << " with "
                << Wallet().GetItemNum(CurrencyType::Diamond) << " diamonds left of " << earned;
        }
    }
}

TEST_P(ProgressionTest, WhatWasBoughtSurvivesARestartAndAVisitToTheOtherChapter) {
    GetRich(CurrencyType::Diamond);
    // Nothing is reset between the rounds, so the counts add up: the checks come after at most 40,
    // 190 and 690 purchases.
    for (const int purchases : {40, 150, 500}) {
        Shop(Anything, purchases);
        const std::vector<std::string> standing = Standing();
        GoToChapter(3 - GetParam());
        GoToChapter(GetParam());
        // Comparing after each step tells a chapter change that loses something from a restart
        // that does.
        ASSERT_EQ(Standing(), standing);
        Start();
        ASSERT_EQ(Standing(), standing);
    }
}

TEST_P(ProgressionTest, FillingOneChapterLeavesTheOtherAloneButForDiamonds) {
    const int other = 3 - GetParam();
    GoToChapter(other);
    Wallet().SetNumItem(CurrencyType::Diamond, 77);
    // The 9 is a mark set by hand. The same slot must read 1 in the chapter under test, which
    // fails if the two chapters share their items.
    BuildUpgradeMgr::Instance().GetCurAreaItem(ptAreaId, 4)[0]->curLevel = 9;
    const std::vector<std::string> untouched = Standing();

    GoToChapter(GetParam());
    EXPECT_EQ(BuildUpgradeMgr::Instance().GetCurAreaItem(ptAreaId, 4)[0]->curLevel, 1);
    Do("fill");
    // The 77 diamonds were set in the other chapter, so finding them here shows one shared
    // balance. A fill that spent some would also break the comparison with untouched below.
    EXPECT_THAT(Do("state"), testing::HasSubstr(R"("diamonds":"77","rating":5.0)"));
    EXPECT_EQ(staff::StaffMgr::Instance().GetHaveStaffNum(), std::ssize(staff::StaffMgr::Instance().Staffs()));
    EXPECT_EQ(Facilities().ColaMachineItemNum(), Facilities().GetColaMachine(kejId, 4)->maxLimit);
    const std::vector<std::string> full = Standing();

    GoToChapter(other);
    EXPECT_EQ(Standing(), untouched);
    GoToChapter(GetParam());
    EXPECT_EQ(Standing(), full);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ProgressionTest, testing::Values(1, 2));

using PurchaseTest = EconomyTest;

TEST_F(PurchaseTest, ARefusalChangesNothingAndSaysWhy) {
    std::vector<int> tips;
    Object listener;
    Events().RegisterEvent(EventKey::ShowTipState, &listener,
                           [&](const Payload& code) { tips.push_back(std::any_cast<int>(code)); });
    // Tries the purchase and hands back the tips raised meanwhile; exchange empties the list, so
    // each refusal is judged by its own tips.
    const auto refused = [&](Purchase purchase) {
        const std::vector<std::string> before = Standing();
        EXPECT_FALSE(purchase.Buy());
        EXPECT_EQ(Standing(), before);
        return std::exchange(tips, {});
    };
    StallPurchase(kcId).Grant();

    // A single coin short must be enough to refuse, and no tip is raised for it.
    Wallet().SetNumItem(CurrencyType::Coin, StallPurchase(slId).price - 1);
    EXPECT_THAT(refused(StallPurchase(slId)), IsEmpty());
    GetRich();
    EXPECT_THAT(refused(StallPurchase(hbId)), IsEmpty()) << "not its turn";
    EXPECT_THAT(refused(CapacityUpgrade(kcId)), IsEmpty()) << "food level";
    EXPECT_THAT(refused(FoodUpgrade(hbId)), IsEmpty()) << "not built";
    EXPECT_THAT(refused(FurnitureUpgrade(ltAreaId, 0)), IsEmpty()) << "locked area";
    EXPECT_THAT(refused(AreaPurchase(kejAreaId)), ElementsAre(4));
    // Booking all the power that is left makes the stall that failed for want of a coin fail for
    // want of power, this time with tip 2.
    Facilities().BookPower(Facilities().RemainPower());
    EXPECT_THAT(refused(StallPurchase(slId)), ElementsAre(2));
}

TEST_F(PurchaseTest, APurchaseIsGoodOnceAndAdviceDoesNotForbid) {
    GetRich();
    Purchase seat = RestSeatPurchase();
    EXPECT_FALSE(seat.IsReady());
    // Buy goes through although IsReady said no, so a caller that wants to obey every gate has to
    // ask IsReady itself, as Shop does.
    EXPECT_TRUE(seat.Buy());
    EXPECT_FALSE(seat.Buy());
    EXPECT_THAT(BuildMgr::State().restSeat, ElementsAre(0));
}

}  // namespace
}  // namespace economy
