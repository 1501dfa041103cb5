/*
 * Follows single pairs through the steps of a visit: street, desk, stall, table, toilet and way
 * out, with the detours taken when something is full, sold out or shut. Most tests open an empty
 * restaurant, put a pair where the step begins with Arrive or Admit, and play until a state or tag
 * appears, with the books checked on the way. The order of these waits matters, since a condition
 * that already holds ends its wait at once. Many tests close with Drain, which shows that the step
 * has left nothing occupied.
 */
#include <set>

#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/visit_test.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace customers {
namespace {

using namespace config;
using devtools::Switches;
using economy::BuildMgr;
using State = NCSuatus;

std::int64_t Coins() {
    return economy::Wallet().GetItemNum(economy::CurrencyType::Coin).ToInt64();
}

void Restock() {
    economy::BuildDataMgr::Instance().AddStock(APPConst::kcId, 100, 0, economy::BuildDataMgr::kPortions, false);
}

// Becomes true later than State::Dining, which already holds on the walk to the seat.
bool IsEating(Handle<CustomerNor> cn) {
    return cn->IsConParam(APPConst::isDiningTag);
}

TEST_F(VisitTest, ACoupleGoesFromTheStreetToTheExitAndPaysWhatIsShown) {
    OpenEmpty();
    Restock();
    Switches().diningHalfWayLeaveTag = 3;
    Object listener;
    std::vector<std::int64_t> payments;
    Events().RegisterEvent(EventKey::SendCBBData, &listener, [&](const Payload& payload) {
        const auto& bubble = std::any_cast<const scene::CBBData&>(payload);
        if (bubble.type == BBType::IncomeText) payments.push_back(bubble.num);
    });

    for (const bool isBoosted : {false, true}) {
        const std::int64_t coins = Coins();
        const int lost = CustomerLogic::outFlowCusNum();
        // The Lease turns false when this customer leaves the game, and the polls below then stop
        // reading it while the partner may still be on the way out.
        const Lease<CustomerNor> cn = Arrive(isBoosted)[0];
        std::vector<State> states;
        std::set<std::string> poses;
        PlayUntil([&] {
            if (cn && (states.empty() || states.back() != cn->curState)) states.push_back(cn->curState);
            if (cn) poses.emplace(cn->CurrentAni());
            return Crowd().GetNCNum() == 0;
        });
        // The remaining states are compared as an exact sequence, so these two are dropped whether
        // or not a poll happened to catch them.
        std::erase_if(states, [](State state) { return state == State::Null || state == State::DiningQuque; });
        EXPECT_THAT(states, testing::ElementsAre(State::Enter, State::TakeMeal, State::TrayMakeMeal, State::BuyFood,
                                                 State::EnterDiningQuque, State::Dining, State::Leave));
        EXPECT_THAT(poses, testing::IsSupersetOf({"move", "breath", "move_panzi", "breath_panzi", "move_meal", "sit"}));

        const float rate = economy::Wallet().GetAddCoinAllBuff() + economy::Wallet().GetLoveMapStllBuff(APPConst::kcId);
        // Rounded first and doubled afterwards: a rate of 1.5 on a price of 3 is 4.5, which rounds
        // to 4, and a boosted customer pays 8, not 9.
        const int price = RoundHalfEven(rate * BuildMgr::GetCurFoodPriceById(APPConst::kcId)) * (isBoosted ? 2 : 1);
        EXPECT_GE(payments.size(), 2u);
        EXPECT_THAT(payments, testing::Each(price));
        EXPECT_EQ(Coins() - coins, price * std::ssize(payments));
        EXPECT_EQ(CustomerLogic::outFlowCusNum(), lost);
        payments.clear();
    }
}

TEST_F(VisitTest, NobodyComesWithoutFlow) {
    OpenEmpty();
    // Drain has left this at 0, which keeps newcomers out by itself. At -1 the flow decides, so
    // the empty street is owed to the zero count.
    CustomerMgr::Shared().faseCreateNum = -1;
    economy::Facilities().GetUIDataModel(APPConst::zdtId).count = 0;
    Wait(60);
    EXPECT_EQ(Crowd().GetNCNum(), 0);
}

TEST_F(VisitTest, ABurstSendsAsManyPairsAsCanWaitAndABoostAsManyAsAsked) {
    OpenEmpty();
    BuildMgr::State().allUnlockSeatNum = 0;
    economy::Facilities().GetUIDataModel(APPConst::zdtId).count = 0;
    CustomerMgr::Shared().faseCreateNum = -1;
    const int room = Crowd().GetCtOutEmptyNum();
    Events().TriggerEvent(EventKey::FastCreateCnInTime, 30);
    Wait(60);
    EXPECT_EQ(Crowd().GetNCNum(), 2 * room);

    Events().TriggerEvent(EventKey::FastCreateCusBuff, 3);
    Wait(30);
    // Three pairs were asked for, which makes six people, and they come although the street is
    // already full.
    EXPECT_EQ(std::ranges::count_if(Crowd().unlockNCs, [](auto cn) { return cn->HasTag(CpTag::Boosted); }), 6);
}

TEST_F(VisitTest, ACrowdAtTheToiletsFillsTheCubiclesAndTheirLinesAndTheRestAreTurnedAway) {
    OpenEmpty(Built::Full);
    std::vector<Handle<CustomerNor>> needy;
    for (int pair = 0; pair < 7; ++pair) std::ranges::copy(Admit(), std::back_inserter(needy));
    for (const auto cn : needy) Crowd().EnterWC(*cn, Vec3(0), true);
    // Fourteen are sent at once and the last of them finds no room, so its change of state means
    // that the turning away is over.
    PlayUntil([&] { return needy.back()->curState != State::GoWC; });
    EXPECT_EQ(CountIn(State::GoWC), 6) << "five may be queuing for a sixth to join";
    EXPECT_EQ(needy.back()->moodValue, needy.front()->moodValue - AppConst().RMVParam[0]);
    Drain();
}

TEST_F(VisitTest, CellsAreHandedOutInOrderAndAGrownArrayGivesItsFirstNewCell) {
    OpenEmpty();
    constexpr int kKey = -7;
    // Three cells are made, 0 and 1 are taken, and the third ask for three only looks at 2.
    // Growing to five hands out 3, the first new cell, before 2, which is still free. Then 2 and 4
    // go, and nothing is left. Asking for two afterwards does not shrink the array.
    const std::tuple<int, bool, int> asks[] = {// cells asked for, taken, answer
                                               {0, true, -1}, {3, true, 0}, {3, true, 1},  {3, false, 2}, {5, true, 3},
                                               {5, true, 2},  {5, true, 4}, {5, true, -1}, {2, true, -1}};
    for (const auto& [num, isOcSeat, answer] : asks) {
        EXPECT_EQ(Crowd().GetOccupyDic(kKey, num, isOcSeat), answer) << num << " " << isOcSeat;
    }
    EXPECT_EQ(Crowd().occupyDic.at(kKey), (std::vector<int>{1, 1, 1, 1, 1}));
    Crowd().occupyDic.erase(kKey);
}

TEST_F(VisitTest, APartnerWhoLagsBehindBlocksNoLine) {
    OpenEmpty();
    using Moment = bool (*)(const CustomerNor& first);
    const Moment atDesk = [](auto& first) { return first.curState == State::TakeMeal; };
    const Moment beingServed = [](auto& first) { return first.curState == State::TakeMeal && first.ishaveBar; };
    const Moment gone = [](auto& first) { return first.curState == State::BuyFood; };
    for (const Moment catchesUp : {atDesk, beingServed, gone}) {
        Restock();
        const auto [first, second] = Arrive();
        // Held in the street, or a step short of the desk.
        if (catchesUp != atDesk) PlayUntil([=] { return first->ishaveBar && !second->IsWalking(); });
        // Speed 0 pins the partner without touching its state, so the first goes on alone until
        // the chosen moment.
        second->moveSpeed = 0;
        PlayUntil([=] { return catchesUp(*first); });
        second->moveSpeed = 6;
        PlayUntil([=] { return second->curState == State::BuyFood; });
        Drain();
    }
}

TEST_F(VisitTest, WhenTheRestaurantIsFullPairsQueueThenSitThenGoAway) {
    OpenEmpty();
    BuildMgr::AddRestAreaSeat(0);
    // One place is too few for a pair, so nobody gets in until the real number is put back.
    const int places = std::exchange(BuildMgr::State().allUnlockSeatNum, 1);
    const int lost = CustomerLogic::outFlowCusNum(), inLine = Crowd().GetTMComQueueNum(true);
    // Of these pairs, inLine fill the line, one gets the bench and one is turned away. With the
    // boosted pair added, inLine + 2 pairs remain.
    for (int pair = 0; pair < inLine + 2; ++pair) Arrive(), Wait(1);
    const Couple boosted = Arrive(true);
    PlayUntil([&] { return Crowd().GetNCNum() == 2 * (inLine + 2); });
    EXPECT_EQ(CountIn(State::RestArea), 2);
    EXPECT_EQ(CustomerLogic::outFlowCusNum(), lost + 2);
    EXPECT_EQ(boosted[0]->queueIndex, 2 * inLine) << "a place is kept for them";

    Edit(AppConst().comIntParam1[0]) = 100;
    BuildMgr::State().allUnlockSeatNum = places;
    Events().TriggerEvent(EventKey::TackNumber);
    Drain();
    // Drain lets people on the benches stay, so their leaving has to be checked separately.
    EXPECT_EQ(Crowd().GetNCNum(), 0);
}

TEST_F(VisitTest, WhoeverIsEarlyWaitsOnABenchAndTheAnswerFitsTheComplaint) {
    OpenEmpty();
    BuildMgr::AddRestAreaSeat(0);
    Switches().SingleCusTag = true;
    const auto [early, late] = Arrive();
    // The bench must be seen first: the state is Enter on arrival too, and the next wait would
    // otherwise end at once.
    PlayUntil([=] { return early->CurrentAni() == "sit"; });
    PlayUntil([=] { return early->curState == State::Enter; });
    EXPECT_EQ(late->queueIndex, 0);
    EXPECT_EQ(early->queueIndex, 1);
    EXPECT_TRUE(late->HasTag(CpTag::ChatLine));
    Drain();
}

TEST_F(VisitTest, AnEmptyStallLosesItsCustomersAndTheyPayNothing) {
    OpenEmpty();
    const std::int64_t coins = Coins();
    const int lost = CustomerLogic::outFlowCusNum();
    for (const auto cn : Admit()) Crowd().NCEnterBuyFood(*cn, true, false);
    // Sells the stall empty at every poll, so that nothing produced meanwhile can reach the two
    // customers.
    PlayUntil([] {
        while (economy::BuildDataMgr::Instance().CostStock(APPConst::kcId).isSold) continue;
        return CountIn(State::BuyFood) == 0;
    });
    EXPECT_EQ(CustomerLogic::outFlowCusNum(), lost + 2);
    EXPECT_EQ(Coins(), coins);
    Drain();
}

TEST_F(VisitTest, ALookAtALockedAreaCostsMoodAndChoosesATableOnlyAfterwards) {
    OpenEmpty();
    for (const auto& stall : BuildMgr::GetUserBuildDataByType(economy::BuildType::kStall)) stall->level = 1;
    Couple couple;
    // Whether someone goes to look is left to chance, so new pairs are admitted until a first
    // partner does. In a pair that fails, both are sent on from the stall, so that Drain can empty
    // the house later.
    for (int tries = 0; !couple[0] || couple[0]->curState != State::Other; ++tries) {
        ASSERT_LT(tries, 50) << "nobody set off to look without choosing a table first";
        couple = Admit();
        Crowd().BuyFoodEnd(*couple[0]);
        if (couple[0]->curState != State::Other) Crowd().BuyFoodEnd(*couple[1]);
    }
    const Handle<CustomerNor> visitor = couple[0];
    const int mood = visitor->moodValue;
    EXPECT_FALSE(visitor->HasTag(CpTag::DiningLine));
    PlayUntil([=] { return visitor->curState == State::EnterDiningQuque; });
    EXPECT_EQ(visitor->moodValue, mood - AppConst().EvaParam[4]);
    // The partner has been standing since Admit and has to be sent on before Drain can finish.
    Crowd().BuyFoodEnd(*couple[1]);
    Drain();
}

TEST_F(VisitTest, GradesChooseTheAreaAndAMatchWinsItsRosesOnce) {
    OpenEmpty(Built::Full);
    Switches().diningMatchTag = 1;
    Switches().diningHalfWayLeaveTag = 3;
    const int& roses = PlayerDataMgr::Record().playerInfo->roseCount;
    // Grade, then the expected line: 4 is the hall, 0 the second floor and 1 the terrace.
    for (const auto& [grade, line] : {std::pair{1, 4}, {2, 0}, {3, 1}}) {
        const int before = roses;
        const auto [one, other] = Admit(grade);
        for (const auto cn : {one, other}) Crowd().SelectDiningArea(*cn, kUnset);
        PlayUntil([=] { return IsEating(one) && IsEating(other); });
        EXPECT_EQ(one->lineIndex, line);
        // The two seats of a table differ in the lowest bit: 6 sits with 7, and 7 with 6.
        EXPECT_EQ(one->queueIndex ^ 1, other->queueIndex);
        EXPECT_EQ(one->Position(), Crowd().diningSeats[line].tfs[one->queueIndex]->Position());
        PlayUntil([=] { return one->tkNum == 1 && other->tkNum == 1; });
        EXPECT_EQ(roses - before, AppConst().GetRoses[grade - 1]);
    }
    Drain();
}

TEST_F(VisitTest, WhoeverGetsUpMidMealComesBackToTheSameSeatAndTheyFinish) {
    OpenEmpty(Built::Full);
    for (const int reason : {GotUpFor::Toilet, GotUpFor::SecondMeal}) {
        Switches().diningHalfWayLeaveTag = reason;
        const auto [one, other] = Admit(1);
        for (const auto cn : {one, other}) Crowd().SelectDiningArea(*cn, kUnset);
        PlayUntil([=] { return one->HasTag(CpTag::GotUpFor) || other->HasTag(CpTag::GotUpFor); });
        const auto goer = one->HasTag(CpTag::GotUpFor) ? one : other;
        const Vec3 seat = goer->Position();
        PlayUntil([=] { return goer->curState == (reason == GotUpFor::Toilet ? State::GoWC : State::BuyFood); });
        PlayUntil([=] {
            // Sitting alone costs mood each round, so the partner's is refilled at every poll to
            // keep the meal from breaking off.
            goer->cp->moodValue = 100;
            return goer->IsConParam(APPConst::diningSucTag);
        });
        EXPECT_EQ(goer->Position(), seat);
    }
    Drain();
}

TEST_F(VisitTest, SomebodyStoodUpLosesMoodEachRoundAndFreesTheTable) {
    OpenEmpty();
    const auto [waiting, absent] = Admit();
    // One round's loss plus 1: the first round leaves exactly 1, and the next would go below zero
    // if mood did not stop there. A loss of 20 would give 21, 1, 0.
    waiting->moodValue = AppConst().MVInitParam[0] + 1;
    Crowd().SelectDiningArea(*waiting, kUnset);
    PlayUntil([=] { return waiting->moodValue == 1; });
    EXPECT_TRUE(IsEating(waiting));
    PlayUntil([=] { return waiting->tkNum == 1; });
    EXPECT_EQ(waiting->moodValue, 0);
    // Admit gave this one a place too, so it has to finish its visit before the places can
    // balance.
    Crowd().SelectDiningArea(*absent, kUnset);
    Drain();
}

TEST_F(VisitTest, TheSpeedUpRestartsAWaitOnceAndTheTutorialHoldsIt) {
    OpenEmpty();
    const Handle<CustomerNor> cn = Admit()[0];
    cn->ishaveBar = true;
    ShowOver(cn->node, BBType::TakeMealWait, 10);
    Wait(8);
    services::AdSpotMgr::Instance().speedUpRatio = 0.5f;
    // The first event restarts the 10 s wait at half length, 5 s from now, though only 2 s were
    // left. The other three change nothing. With these 4 s played and the 5 stopped seconds not
    // counted, 0.9 s more makes 4.9 and the wait still runs; another 0.2 s makes 5.1 and it is
    // over.
    for (int second = 0; second < 4; ++second) Events().TriggerEvent(EventKey::SpeedUpBufferEvent), Wait(1);
    screens::GuideMgr::Instance().gameIsStop = true;
    Wait(5);
    screens::GuideMgr::Instance().gameIsStop = false;
    Wait(0.9);
    EXPECT_TRUE(cn->ishaveBar);
    Wait(0.2);
    EXPECT_FALSE(cn->ishaveBar);
}

TEST_F(VisitTest, NothingPendingReachesTheNextCustomerToWearAFigure) {
    OpenEmpty();
    const auto [cn, partner] = Admit();
    const CustomerModelPtr kind = cn->cm;
    bool wasReached = false;
    cn->ShowMoodValueBar(5, [&](CustomerNor&) { wasReached = true; });
    cn->After(1, [&] { wasReached = true; });
    ShowEmotion(*cn, Emotion::Merry);
    cn->curState = State::Leave;
    cn->lineIndex = LeaveLine::ToStreet;
    // State and line are set as at the end of the way out, so this call takes the figure away with
    // everything above still pending.
    Crowd().NCGoToTargetPosHandle(*cn);
    EXPECT_FALSE(partner->cp);

    CustomerNor& next = Crowd().LoadModelCus(kind, {}, false);
    // The checks below mean something only if the new customer wears the very same object.
    ASSERT_EQ(&next, cn.Get());
    EXPECT_FALSE(FindBubble(next.node, BBType::Emotion));
    EXPECT_TRUE(next.mParam.empty());
    Wait(3);
    EXPECT_FALSE(wasReached);
}

TEST_F(VisitTest, EitherOfTheTutorialsPairMayFreezeTheGameButOnlyInItsGuide) {
    OpenEmpty();
    screens::GuideMgr& guide = screens::GuideMgr::Instance();
    for (const auto& [firstSeated, isGuided] : {std::pair{0, true}, {1, true}, {0, false}}) {
        Restock();
        Crowd().CreateGuideCusEvent();
        const Couple pair{Crowd().unlockNCs[0], Crowd().unlockNCs[1]};
        PlayUntil([] { return BuildMgr::State().occSeatNum == 2; });
        PlayUntil([&] { return pair[1 - firstSeated]->curState == State::EnterDiningQuque; });
        pair[1 - firstSeated]->moveSpeed = 0;
        PlayUntil([&] { return pair[firstSeated]->curState == State::Dining; });

        guide.isGuideIng = isGuided;
        guide.param1 = kUnset;
        guide.curGuideId = 2;
        guide.isCloseGuide = false;
        PlayUntil([&] { return IsEating(pair[firstSeated]); });
        guide.isGuideIng = false;
        guide.isCloseGuide = true;
        EXPECT_TRUE(pair[0]->HasTag(CpTag::GuideSeated));
        ASSERT_EQ(guide.gameIsStop, isGuided);
        EXPECT_EQ(guide.param1 == pair[firstSeated]->Id(), isGuided);
        // A stopped game holds the waits, and the pair could not finish its meal.
        guide.gameIsStop = false;
        pair[1 - firstSeated]->moveSpeed = APPConst::cusMoveSpeed;
        PlayUntil([&] { return pair[0]->IsConParam(APPConst::cpSucTag); });
        Drain();
    }
}

TEST_F(VisitTest, AFullRestaurantLoadsBusyAndAChapterChangeLeavesNobodyBehind) {
    Open(Built::Full);
    CheckBooks();
    for (const State state : {State::Enter, State::TakeMeal, State::BuyFood, State::Dining, State::GoWC}) {
        EXPECT_GT(CountIn(state), 0) << static_cast<int>(state);
    }
    const std::int64_t coins = Coins();
    Wait(6);
    EXPECT_GT(Coins(), coins) << "those at the counters buy";

    Do("chapter 2");
    CheckBooks();
    // Counts the figures in the world and not just the list, so that anyone from the old chapter
    // who has dropped out of the list still shows.
    EXPECT_EQ(std::ssize(GetWorld().FindAll<CustomerNor>()), Crowd().GetNCNum());
    Drain();
}

TEST_F(VisitTest, EveryKindHasAFigureWithAnOutfitForEachVariant) {
    Open();
    for (const int chapter : {1, 2}) {
        for (const auto& row : CustomerNormal_DataBase::All(chapter)) {
            const CustomerNor& cn = Crowd().LoadModelCus(std::make_shared<CustomerModel>(0, row, chapter), {}, false);
            EXPECT_EQ(cn.bxTf.size(), row.InitLocal.size()) << row.Path;
        }
    }
}

}  // namespace
}  // namespace customers
