/*
 * Exercises the customer catalogue against a running game: which variants are unlocked and marked
 * as new, how long the pauses between arrivals are, which two customers make a pair, what they can
 * say, and how many roses time away brings. The tests change live state directly, through Edit on
 * the config tables and references to the unlocked list, and then ask the catalogue's functions
 * again.
 */
#include <numeric>

#include "config/app_const.h"
#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/visit_test.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "framework/panels/ui_common_util.h"
#include "framework/save/records/customers.h"
#include "framework/save/records/profile.h"
#include "scene/reviews/cus_evaluate.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "support/game_test.h"

namespace customers {
namespace {

using namespace config;
using namespace CustomerLogic;
using testing::Each;

class CatalogueTest : public drive::GameTest {
protected:
    // Divides by the rate bonus that comes on top of the count, so that the effective flow is
    // pairs. With a bonus of 0.5, asking for 3 stores 2, and 2 * 1.5 is 3 again.
    static void SetFlow(float pairs) {
        economy::Facilities().GetUIDataModel(APPConst::zdtId).count =
            pairs / (economy::Facilities().GetCountRate() + 1);
    }
};

TEST_F(CatalogueTest, AVariantEarnedInPlayIsNewUntilItVisitsAndMarkedUntilItIsLookedUp) {
    drive::SkipTutorial();
    const std::size_t atStart = unlockNewCNs().size();
    economy::FillRestaurant();
    ASSERT_GT(unlockNewCNs().size(), atStart + 1);
    const CustomerModel first = *unlockNewCNs()[atStart], second = *unlockNewCNs()[atStart + 1];
    EXPECT_FALSE(IsCnUnlock(first));
    EXPECT_TRUE(IsCnUnlock(*unlockNewCNs()[0]));

    Object listener;
    int redDots = 0;
    Events().RegisterEvent(EventKey::CusRedRoot, &listener, [&](const Payload&) { ++redDots; });
    // The second variant is removed twice on purpose: three calls but two events, because a
    // removal that finds nothing stays silent.
    for (const CustomerModel& cm : {first, second, second}) RemoveNewCnId(cm.id, cm.index);
    EXPECT_EQ(redDots, 2);
    RemoveLUCnId(first.id, first.index);
    EXPECT_EQ(redDots, 2) << "one mark is left";

    Start();
    EXPECT_TRUE(IsCnUnlock(first));
    EXPECT_EQ(IsContainLUCnData(second.id, second.index), 0);
    GoToChapter(2);
    EXPECT_FALSE(IsHaveLUCs());
    EXPECT_THAT(unlockNewCNs()[0]->cnTab->Path, testing::StartsWith("c2_"));
}

TEST_F(CatalogueTest, EachConditionLocksAVariantAndTheSilentPassMarksNothing) {
    const CustomerModel& cm = *unlockNewCNs().at(0);
    const auto& row = *cm.cnTab;
    drive::SkipTutorial();
    // A variant given from the start would pass whatever the other columns say, so that is
    // switched off first.
    Edit(row.InitLocal[cm.orderIndex]) = 0;
    ASSERT_TRUE(CNIsUnlock(cm));
    for (const Ints* column :
         {&row.UnlockGreatNum, &row.UnlockKCPowerNum, &row.UnlockRoseNum, &row.UnlockGoodsId, &row.BindStallLevel}) {
        // Each requirement is put out of reach alone and then restored, so that a failure points
        // at that one column.
        const int was = std::exchange(Edit((*column)[cm.orderIndex]), 9999);
        EXPECT_FALSE(CNIsUnlock(cm));
        Edit((*column)[cm.orderIndex]) = was;
    }
    Edit(row.UnlockStarNum[cm.orderIndex]) = 4;
    EXPECT_FALSE(CNIsUnlock(cm));

    const std::size_t marks = customerSerData().newCnIds.size(), unlocked = unlockNewCNs().size();
    // InitLocal at 1 unlocks the last model without its conditions. UpdateUnlockData must add it
    // to the list yet leave newCnIds as it was.
    Edit(customerModels().back()->cnTab->InitLocal[customerModels().back()->orderIndex]) = 1;
    UpdateUnlockData();
    EXPECT_EQ(unlockNewCNs().size(), unlocked + 1);
    EXPECT_EQ(customerSerData().newCnIds.size(), marks);
}

TEST_F(CatalogueTest, AMinutesWaitsAddUpToItPlusTheJitterOfThatFlow) {
    struct Case {
        int flow, leastJitter, mostJitter;
    };
    for (const auto [flow, least, most] :
         {Case{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 4}, {20, 1, 4}, {21, 0, 1}, {60, 0, 1}}) {
        // A fraction short of the whole number, so 0.71 pairs must count as 1 and 59.71 as 60.
        SetFlow(flow - 0.29f);
        ASSERT_EQ(GetCnflowNum(), flow);
        std::vector<int> waits(flow);
        std::ranges::generate(waits, GetCreateCnTime);
        EXPECT_THAT(waits, Each(testing::Gt(least)));
        // The waits without jitter sum to 60, and each gets between least and most on top. At flow
        // 20 the total lies between 60 + 20 = 80 and 60 + 80 = 140.
        EXPECT_GE(std::reduce(waits.begin(), waits.end()), 60 + flow * least) << flow;
        EXPECT_LE(std::reduce(waits.begin(), waits.end()), 60 + flow * most) << flow;
    }
    SetFlow(500);
    EXPECT_EQ(GetCnflowNum(), 60);
}

TEST_F(CatalogueTest, PairsFollowTheirTypeAndNeedBothGenders) {
    UpdateUnlockAllData();
    CustomerModels& pool = unlockNewCNs();
    for (const int type : {0, 1, 2}) {
        // All the weight goes to one type, which fixes the genders: type 0 is gender 1 followed by
        // another, type 1 is gender 1 twice, and type 2 has no gender 1 at all.
        for (const int k : {0, 1, 2}) Edit(AppConst().LoveParam[k]) = k == type ? 100 : 0;
        for (int draw = 0; draw < 50; ++draw) {
            const auto [first, second] = GetCpCusIndexs(pool, kAnyGrade);
            EXPECT_NE(first, second);
            EXPECT_EQ(first->Gender() == 1, type != 2);
            EXPECT_EQ(second->Gender() == 1, type == 1);
        }
    }
    EXPECT_EQ(GetCpCusIndexs(pool, kHighGrade)[0]->ClientGrade(), 3);

    // LoveParam still favours type 2 from the last round, which wants nobody of gender 1, yet a
    // pool without them gives two nulls.
    std::erase_if(pool, [](auto cm) { return cm->Gender() == 1; });
    EXPECT_THAT(GetCpCusIndexs(pool, kAnyGrade), Each(nullptr));
    pool.clear();
    EXPECT_EQ(GetCpCus(), nullptr);
}

TEST_F(CatalogueTest, EveryMomentHasLinesThatNeedNoMoreNamesThanItGives) {
    using namespace moment;
    const std::vector<Moment> byNames[] = {
        {kNoRoomAtDesk, kNowhereToWait, kTrayLineFull, kPlainSecondFloor, kSecondFloorShut, kTerraceShut, kPlainTerrace,
         kDirtySeats, kBarFull, kNoBar, kToiletsFull, kMatched, kLovelySecondFloor, kLovelyTerrace, kCleanToilets,
         kLateAnswer, kYouAreLate},
        {kNoTableUpstairs, kShabbyTable, kMachineEmpty},
        {kSoldOut, kShabbyStall}};
    const auto linesOf = [](Moment at) { return CusEvaluationMgr::Instance().GetEvasType(at.type, at.param)->Eva; };
    TextReferences names;
    for (const std::vector<Moment>& moments : byNames) {
        for (const Moment at : moments) {
            for (const auto line : UICommonUtil::GetSplitArr(linesOf(at)))
                EXPECT_NE(scene::RemarkText(line, names), "");
        }
        // Grows after its group has been read, so the groups are tried with zero, one and two
        // names in turn.
        names.push_back(customerModels()[0]->cnTab->Name);
    }
    EXPECT_EQ(linesOf(kLateAnswer).size(), linesOf(kYouAreLate).size());
}

TEST_F(CatalogueTest, RosesForTimeAwayNeedTheLeaderboardAndStayInRange) {
    // Bound to the record itself, so it shows the running total. That is why the last check adds
    // both ends of the range.
    const int& roses = Record().playerInfo->roseCount;
    economy::FillRestaurant();
    AddOfferRoseNum(600);
    EXPECT_EQ(roses, 0);
    screens::RobotDataMgr::Instance().rankUnlock = true;
    AddOfferRoseNum(0);
    EXPECT_EQ(roses, AppConst().PlayerGainRoseRange[0]);
    AddOfferRoseNum(1'000'000);
    EXPECT_EQ(roses, AppConst().PlayerGainRoseRange[0] + AppConst().PlayerGainRoseRange[1]);
}

}  // namespace
}  // namespace customers
