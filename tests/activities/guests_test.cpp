/*
 * Plays the special guests' visits in a running restaurant and checks what each leaves in the
 * wallet, the offer counts, the guests' clocks and the input block. A test usually has Bring put a
 * guest at its spot, taps through the dialog or game, and then waits for the guest to leave. The
 * state lives in the singletons CustomerSpeMgr, AdSpotMgr and AdSpotNode, which the tests read
 * directly. After a restart, the tests wait until the scene's two instances exist before touching
 * them. The last test needs no restaurant, as it checks the dance game's board rule alone.
 */
#include "activities/guests/clown_game_panel.h"
#include "activities/guests/customer_spe_mgr.h"
#include "activities/guests/guest_games.h"
#include "config/app_const.h"
#include "config/fixed_constants.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/assets/library.h"
#include "engine/ui/controls/button.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/records/customers.h"
#include "scene/camera/camera_moves.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_node.h"
#include "services/offers/ad_spot_panel.h"
#include "support/restaurant_test.h"

namespace activities {
namespace {

using economy::CurrencyType;
using economy::Wallet;
using services::AdSpotMgr;
using services::AdSpotNode;
using namespace GuestKind;

class Guests : public drive::RestaurantTest {
protected:
    // Dereferences the instance on each call, so it must not be used between a restart and the
    // moment the new scene has set it. The tests that call Start() wait for it first.
    static CustomerSpeMgr& Director() { return *CustomerSpeMgr::instance; }
    static Handle<CustomerSpe> Guest(int kind) { return Director().GetCSById(kind); }
    // False both for a guest who is not in the street and for one still walking in or already
    // leaving, so a true result also means that Guest(kind) can be dereferenced.
    static bool IsWaitingAtSpot(int kind) {
        const auto guest = Guest(kind);
        return guest && guest->curSRoleStage == SRoleStage::Action;
    }
    // Looks among the guests who may still be picked to come, not among those in the street. A
    // guest who has left must turn up here again, or it could not return.
    static bool IsWaitingToCome(int kind) {
        return std::ranges::any_of(Director().customers, [kind](const auto& row) { return row->ID == kind; });
    }
    /// Brings the guest at once and waits for it at its spot, with the street in view.
    Handle<CustomerSpe> Bring(int kind) {
        Do("zoom -6");
        Do("drag 150 1000 450 500");
        Director().LoadCus(kind);
        WaitUntil([kind] { return IsWaitingAtSpot(kind); }, 90);
        return Guest(kind);
    }
    /// Taps twice, as an impatient player does while the dialog closes.
    void TapTwice(std::string_view button) {
        // The first press may already have closed the dialog, so the button is looked up again and
        // may be gone. The second press goes straight to the button through Submit. Callers then
        // check for one payment or one count, which a handler that runs twice would break.
        Tap(button);
        if (const auto node = Find(button)) node->Get<Button>()->Submit();
    }
    // Amounts are compared as BigInteger differences, so a large balance loses no coins to
    // rounding.
    static BigInteger Has(int item) { return Wallet().GetItemNum(item); }
};

TEST_F(Guests, TheClownsBoxPaysWhatItShowsOnceAndHeLeavesWhenThanked) {
    Bring(kClown);
    // Taken before the visit, so that the check at the end measures the growth and doesn't depend
    // on what the record held.
    const int placements = AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kClown);
    Tap("guest_clown");
    Tap("right_btn");
    WaitUntil([] { return UIMgr::IsShowing<ClownGamePanel>(); });
    WaitUntil([] { return !IsShowing("guestOffers/guestOffer/content"); }, 1);
    Tap("box1");
    WaitUntil([] { return IsShowing("getAwardBtn"); });
    const auto game = UIMgr::GetUI<ClownGamePanel>();
    // Until a double prize has been taken, the box always holds coins: two minutes of income.
    ASSERT_EQ(game->k, 1);
    // A copy, because the prize is still needed after the game's panel has gone.
    const economy::AwardData prize = game->ad[1];
    EXPECT_EQ(prize.num, 2 * economy::BuildMgr::GetEffPerMinGetCoin());

    const BigInteger before = Has(CurrencyType::Coin);
    // Three presses reach the two award buttons, yet one doubled prize may be paid. With an income
    // of 50 a minute the prize is 100 and the wallet must grow by 200; 300 would mean that the
    // plain prize was paid on top.
    TapTwice("getDoubleAwardBtn");
    Find("getAwardBtn")->Get<Button>()->Submit();
    WaitUntil([] { return IsShowing("middle_btn"); });
    Wait(1);
    EXPECT_EQ(Has(CurrencyType::Coin) - before, BigInteger(2 * prize.num));
    EXPECT_EQ(AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kClown), placements + 1);

    TapTwice("middle_btn");
    // Both halves are needed: he must have gone from the street and also be back among those who
    // can come.
    WaitUntil([] { return !Guest(kClown) && IsWaitingToCome(kClown); }, 90);
    // The investor may have walked in by herself during the wait, and then her own event is the
    // one still counted.
    EXPECT_EQ(AdSpotNode::instance->csEventNum, Guest(kInvestor) ? 1 : 0);
    EXPECT_FALSE(InputBlock::IsAnyHeld());
}

// With 3 stars the diamonds run from 3 + 5 = 8 to 3 + 9 = 12. If the five values are equally
// likely, 200 draws miss one of them with a chance too small to matter. The coins are two minutes
// of the income given, 2 * 1000 = 2000.
TEST_F(Guests, TheDiamondBoxHoldsStarsPlusFiveToNineAndCoinsCome85TimesIn100) {
    std::set<std::int64_t> diamonds;
    for (int round = 0; round < 200; ++round) diamonds.insert(ClownGamePanel::Prizes(3, 1000)[0].num);
    EXPECT_EQ(diamonds, (std::set<std::int64_t>{8, 9, 10, 11, 12}));
    EXPECT_EQ(ClownGamePanel::Prizes(3, 1000)[1].num, 2000);
    int coins = 0;
    // A draw gives 1 for coins and 0 for diamonds, so the sum counts the coins. 85% of 2000 is
    // 1700, with a standard deviation of about 16, so the margin of 80 is five deviations wide and
    // chance alone hardly ever fails the test.
    for (int round = 0; round < 2000; ++round) coins += ClownGamePanel::DrawPrize(true);
    EXPECT_NEAR(coins, 1700, 80);
    // With false, diamonds are ruled out and the draw must be coins each time.
    for (int round = 0; round < 50; ++round) EXPECT_EQ(ClownGamePanel::DrawPrize(false), 1);
}

TEST_F(Guests, AFastGuestStopsAtEachWaypointInsteadOfWalkingOn) {
    Director().LoadCus(kCupid);
    const auto cupid = Guest(kCupid);
    ASSERT_TRUE(cupid);
    // The last waypoint is where the guest has to stop. It is copied before the walk, so later
    // changes to the queue can't move the target.
    const Vec3 spot = cupid->queue.back();
    // At this speed a single frame can carry the guest past a waypoint. Without a stop at each one
    // it would overshoot, and end farther than kReach from the spot or not arrive within the limit
    // of 5.
    cupid->moveSpeed = 400;
    WaitUntil([] { return IsWaitingAtSpot(kCupid); }, 5);
    EXPECT_LT(glm::distance(cupid->node->Position(), spot), CustomerSpe::kReach);
}

TEST_F(Guests, TheInvestorsMoneyIsPaidEvenIfSheLeftWhileTheDialogWasOpen) {
    Bring(kInvestor);
    const int taken = AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kInvestor);
    // The panel is opened directly with her index, so her own dialog plays no part here.
    UIMgr::ShowPanel<services::AdSpotPanel>(services::AdSpotPanelData{.index = kInvestor});
    WaitUntil([] { return IsShowing("Ad_btn"); });
    // Read while the panel is open, since this is the sum the player was shown and the one that
    // has to be paid later.
    const std::int64_t offered = UIMgr::GetUI<services::AdSpotPanel>()->count;
    ASSERT_GT(offered, 0);
    // The event names the guest by its hash code, which has to be read while she is still there.
    // Waiting until her handle is null makes sure that the payment below can't lean on her.
    Events().TriggerEvent(EventKey::SpeRoleLeave, Guest(kInvestor)->MHashCode());
    WaitUntil([] { return !Guest(kInvestor); }, 90);

    const BigInteger before = Has(CurrencyType::Coin);
    TapTwice("Ad_btn");
    Wait(2);
    EXPECT_EQ(Has(CurrencyType::Coin) - before, BigInteger(offered));
    EXPECT_EQ(AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kInvestor), taken + 1);
}

TEST_F(Guests, TheInvestorsOwnCardFliesToHerAndAsksForDoubleIncome) {
    auto& met = customers::CustomerLogic::customerSerData().csIds;
    // Her card belongs to a first meeting, so her id is taken out of the guests already met. It
    // may not be there, and erase then changes nothing.
    std::erase(met, kInvestor);
    Object listener;
    std::vector<Vec3> flights;
    std::vector<services::AdSpotEventData> asked;
    // Both listeners are in place before she is brought, so no event of her arrival is missed. The
    // any_cast also checks the payload's type, as it throws on any other.
    Events().RegisterEvent(EventKey::FocusOnTarget, &listener, [&](const Payload& payload) {
        flights.push_back(std::any_cast<scene::CameraMoveData>(payload).pos);
    });
    Events().RegisterEvent(EventKey::AdSpotEvent, &listener, [&](const Payload& payload) {
        asked.push_back(std::any_cast<services::AdSpotEventData>(payload));
    });
    const auto investor = Bring(kInvestor);
    WaitUntil([] { return IsShowing("blue_btn"); }, 5);
    TapTwice("blue_btn");
    // Leaves time for a second flight or request to arrive, so that the counts of one below prove
    // that the double press was taken once.
    Wait(1.5);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_LT(glm::distance(flights[0], investor->node->Position()), 0.01f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].index, services::SpotOffer::kDoubleIncome);
    EXPECT_EQ(asked[0].time, config::AppConst().comIntParam4[0]);
}

TEST_F(Guests, ShortOfCoinsWhileTheInvestorWaitsOpensHerOffer) {
    Bring(kInvestor);
    // One coin more than the player owns can't be paid, whatever the balance is. The refusal
    // itself has to bring up her offer, as nothing here opens the panel.
    EXPECT_FALSE(Wallet().CoseItem(CurrencyType::Coin, Has(CurrencyType::Coin) + 1));
    WaitUntil([] { return UIMgr::IsShowing<services::AdSpotPanel>(); });
    Tap("Reject_btn");
    WaitUntil([] { return !Guest(kInvestor); }, 90);
}

TEST_F(Guests, CupidHelpsCouplesUntilHisTimerEndsAndThenLeaves) {
    Bring(kCupid);
    Tap("guest_cupid");
    TapTwice("Ad_btn");
    AdSpotMgr& offers = AdSpotMgr::Instance();
    // The success ratio is raised while the boost runs and must be back at 0 once it ends.
    EXPECT_EQ(offers.cpMatchSuccRatio, config::AppConst().comIntParam5[0]);
    EXPECT_EQ(offers.GetWatchAdNum(services::Placement::kCupid), 1);
    const auto& timer = *AdSpotNode::instance->asbts[services::BoostTimer::kCupid];
    EXPECT_EQ(timer.showTime, config::AppConst().comIntParam3[8]);
    const auto cupid = Guest(kCupid);
    // The cast is unchecked and relies on the guest of kind kCupid being a Cupid. He stays in the
    // Action stage while he helps, so the stage alone doesn't tell whether he has started.
    EXPECT_TRUE(static_cast<Cupid&>(*cupid).isPlayAction);
    EXPECT_EQ(cupid->curSRoleStage, SRoleStage::Action);

    // Cuts the remaining time short, so that the wait of 2.5 runs past the end instead of lasting
    // the full boost.
    AdSpotNode::instance->asbts[services::BoostTimer::kCupid]->showTime = 2;
    Wait(2.5);
    EXPECT_EQ(offers.cpMatchSuccRatio, 0);
    EXPECT_EQ(cupid->curSRoleStage, SRoleStage::Leave);
    WaitUntil([] { return !Guest(kCupid) && IsWaitingToCome(kCupid); }, 90);
}

TEST_F(Guests, TheDancersShowRestartsTheMagiciansClockToo) {
    Bring(kDancer);
    Tap("guest_dancer");
    TapTwice("right_btn");
    EXPECT_EQ(AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kDancer), 1);
    const float show = Performer::kActionTurns * 1.2f;
    // Stops two seconds before the show's computed end, to prove that she doesn't leave early; the
    // next wait covers her exit.
    Wait(show - 2);
    EXPECT_TRUE(Guest(kDancer));
    WaitUntil([] { return !Guest(kDancer); }, 90);
    EXPECT_FALSE(Director().isShowed);
    // The end of one show stamps both entries with the same time, so the other performer doesn't
    // walk in right after her.
    EXPECT_EQ(Director().onlineTime[1], Director().onlineTime[2]);
    EXPECT_EQ(Director().P(*config::CustomerSpecial_DataBase::GetPropertyByID(kMagician)), -1);
}

TEST_F(Guests, TappingAnyWaitingGuestHoldsItsOfferWhileItsDialogIsOpen) {
    Bring(kMagician);
    Tap("guest_magician");
    WaitUntil([] { return UIMgr::IsShowing("RoleDialoguePanel"); });
    EXPECT_EQ(AdSpotMgr::Instance().selectCsId, kMagician);
    using enum framework::UILevel;
    // Counts the open panels on the two layers together. A tap that also went through to the floor
    // would open a second one and give 2.
    EXPECT_EQ(framework::UIPanelManager::Instance().GetDicShowingUIByLayouts({View, Dialog}), 1)
        << "the floor beneath opens nothing";
}

TEST_F(Guests, TheInvestorComesSoonerWhileHerMoneyHasRarelyBeenTaken) {
    const auto& investor = *config::CustomerSpecial_DataBase::GetPropertyByID(kInvestor);
    // A reference into the director's own list, so that setting it below moves the time her
    // waiting is counted from.
    auto& clock = Director().onlineTime[investor.RoleIndex];
    const DateTime now = TimeHelp::GetNowTime();
    struct Case {
        int taken, secondsAgo, due;
    };
    // The cases come in pairs around each limit. With nothing taken, 16 seconds are too few and 17
    // are enough; after one taking the limit lies at 10. After two, 10 seconds no longer do and
    // the interval from watchAdsInterval applies.
    for (const auto [taken, secondsAgo, due] : {Case{0, 16, -1}, Case{0, 17, 1}, Case{1, 9, -1}, Case{1, 10, 1},
                                                Case{2, 10, -1}, Case{2, Director().watchAdsInterval[3], 1}}) {
        framework::PlayerDataMgr::Record().watchAdNums[services::Placement::kInvestor] = taken;
        clock = now.AddSeconds(-secondsAgo);
        EXPECT_EQ(Director().P(investor), due) << taken << " taken, " << secondsAgo << " s";
    }
}

TEST_F(Guests, AChapterChangeWithAGuestWaitingLeavesNothingBehind) {
    Bring(kClown);
    Tap("guest_clown");
    WaitUntil([] { return IsShowing("right_btn"); });
    // The dialog is still open at this point, so its hold on the offer, its input block and its
    // panel must all be dropped by the journey.
    Travel(2);
    ASSERT_TRUE(AdSpotNode::instance);
    const auto item = AdSpotNode::instance->GetCsItemByIndex(kClown);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsUsering());
    EXPECT_EQ(item->showTime, 0);
    EXPECT_EQ(AdSpotNode::instance->csEventNum, 0);
    EXPECT_EQ(AdSpotMgr::Instance().selectCsId, -1);
    EXPECT_FALSE(InputBlock::IsAnyHeld());
    EXPECT_FALSE(UIMgr::IsShowing("RoleDialoguePanel"));

    // The harbour has routes of its own for every guest.
    for (const int kind : {kClown, kInvestor, kCupid}) EXPECT_TRUE(Bring(kind)) << kind;
    Start();
    WaitUntil([] { return CustomerSpeMgr::instance && AdSpotNode::instance; });
    EXPECT_FALSE(Guest(kClown));
    EXPECT_EQ(AdSpotNode::instance->csEventNum, 0);
}

TEST_F(Guests, ARestartInTheClownsGameOrMidSpinLeavesNothingStuck) {
    Bring(kClown);
    Tap("guest_clown");
    Tap("right_btn");
    WaitUntil([] { return IsShowing("box1"); });
    Tap("box1");
    // Long enough for the box to have begun opening and too short for the award button to be
    // waited for, so the restart falls in the middle of the game.
    Wait(0.5);
    Start();
    Do("skip-tutorial");
    WaitUntil([] { return CustomerSpeMgr::instance && AdSpotNode::instance; });
    EXPECT_FALSE(UIMgr::IsShowing<ClownGamePanel>());
    EXPECT_FALSE(InputBlock::IsAnyHeld());

    Do("show LotteryPanel");
    Tap("Lottery_Btn");
    // The wheel is still turning when the restart comes, the second way to be caught with input
    // held.
    Wait(1);
    Start();
    Do("skip-tutorial");
    WaitUntil([] { return CustomerSpeMgr::instance && AdSpotNode::instance; });
    EXPECT_FALSE(UIMgr::IsShowing("LotteryPanel"));
    EXPECT_FALSE(InputBlock::IsAnyHeld());
    Object quiet;
    drive::KeepPopUpsAway(quiet);
    // The clown is welcome again, and his game can be played to its end.
    Bring(kClown);
    Tap("guest_clown");
    Tap("right_btn");
    WaitUntil([] { return IsShowing("box1"); });
    Tap("box1");
    WaitUntil([] { return IsShowing("getAwardBtn"); });
    Tap("getAwardBtn");
    WaitUntil([] { return IsShowing("middle_btn"); });
    Tap("middle_btn");
    WaitUntil([] { return !Guest(kClown); }, 90);
    EXPECT_FALSE(InputBlock::IsAnyHeld());
}

TEST_F(Guests, InOrdinaryPlayEveryGuestAndOfferComesByItself) {
    screens::RobotDataMgr::Instance().rankUnlock = true;
    devtools::Switches().OffPauseTag = true;
    std::set<int> guests, offers, activities;
    // Guests and offers come and go, so each look adds what is there now to the sets, and nothing
    // seen once is lost later.
    const auto look = [&] {
        for (const int kind : {kClown, kDancer, kMagician, kInvestor, kCupid}) {
            if (Guest(kind)) guests.insert(kind);
        }
        const AdSpotNode& strip = *AdSpotNode::instance;
        for (std::size_t i = 0; i < strip.list.size(); ++i) {
            if (strip.list[i]->IsUsering()) offers.insert(static_cast<int>(i));
        }
        for (const auto& item : strip.adEvents) {
            if (item->IsUsering() && item->showTime > 0) activities.insert(item->id);
        }
    };
    // An activity shows once its panel is part of the game.
    std::set<int> expectedActivities;
    if (Assets().Has("lotterypanel")) expectedActivities.insert(services::Activity::kWheel);
    if (Assets().Has("carnivalpanel")) expectedActivities.insert(services::Activity::kCarnival);
    // Runs for at most three hours of play, one second a turn, and ends early once all five guests
    // and the expected activities have been seen.
    for (int second = 0; second < 3 * 3600 && (guests.size() < 5 || activities != expectedActivities); ++second) {
        Wait(1);
        look();
        // A performer nobody answers stays, and keeps the other away. The dancer's show is taken: after one, she
        // waits longer than the magician does.
        for (const int kind : {kDancer, kMagician}) {
            // The check for the spot comes first because it proves that the guest exists before
            // isClicked is read. Guests already answered are skipped, so their dialog isn't opened
            // again.
            if (!IsWaitingAtSpot(kind) || Guest(kind)->isClicked) continue;
            UIMgr::ShowPanel("RoleDialoguePanel", RoleDialoguePanelData{.csp = Guest(kind).operator->()});
            Tap(kind == kDancer ? "right_btn" : "left_btn");
        }
    }
    // The set is walked in ascending order and ElementsAre compares by position, so the kinds must
    // be listed from the lowest number up.
    EXPECT_THAT(guests, testing::ElementsAre(kClown, kDancer, kMagician, kInvestor, kCupid));
    EXPECT_EQ(activities, expectedActivities);

    // Double income comes on the next visit once the investor has been met.
    Start();
    WaitUntil([] { return CustomerSpeMgr::instance && AdSpotNode::instance; });
    for (int second = 0; second < 600 && !offers.contains(services::SpotOffer::kDoubleIncome); ++second) {
        Wait(1);
        look();
    }
    EXPECT_TRUE(offers.contains(services::SpotOffer::kDoubleIncome));
    // The speed-up is asked for with the third stall, and shows once enough people wait at the desk.
    for (int stall = config::APPConst::psId;
         stall <= config::APPConst::slId && economy::BuildMgr::GetAdTargetStallNum() < 3; ++stall) {
        // An id in this range may have no building, hence the null check. Only stalls still at
        // level 0 are raised, until three count towards the offer.
        const auto build = economy::BuildMgr::GetUserBuildDataById(stall);
        if (build && build->level == 0 && build->type == economy::BuildType::kStall &&
            stall != config::APPConst::btId && stall != config::APPConst::kejId)
            economy::BuildMgr::UpgradeBuilding(stall, 1);
    }
    const auto& speedUp = *AdSpotNode::instance->list[services::SpotOffer::kSpeedUp];
    // Either outcome is right, as the test doesn't control how many people stand at the desk: the
    // offer shows, or its countdown has been set to the full wait.
    EXPECT_TRUE(speedUp.IsUsering() || speedUp.cdTime == 30 + config::AppConst().comIntParam4[6]);
}

TEST_F(Guests, ClosingTheCardGameMidTurnLetsGoOfTheScreen) {
    UIMgr::ShowPanel<MagicGamePanel>(MagicGamePanelData{});
    Wait(0.5);
    Tap("grid/card2");
    Wait(0.2);
    EXPECT_TRUE(InputBlock::IsAnyHeld());
    // Submit reaches the button directly, while the turning card still holds the screen's input.
    UIMgr::GetUI<MagicGamePanel>()->close_btn->Submit();
    Wait(0.3);
    EXPECT_FALSE(InputBlock::IsAnyHeld());
    // Gives what is left of the turn time to finish, which must neither bring the game back nor
    // open a dialogue.
    Wait(2);
    EXPECT_FALSE(UIMgr::IsShowing<MagicGamePanel>());
    EXPECT_FALSE(UIMgr::IsShowing("RoleDialoguePanel"));
}

TEST(DanceOff, TheFirstFullLineWinsAndADrawIsLost) {
    // Builds the board row by row from nine digits, 0 for an empty cell and 1 or 2 for a side.
    // Cell 5, for example, lands in row 5 / 3 = 1, column 5 % 3 = 2.
    const auto board = [](std::string_view cells) {
        Board state{};
        for (int i = 0; i < 9; ++i) state[i / 3][i % 3] = cells[i] - '0';
        return state;
    };
    EXPECT_EQ(DancingGirlGamePanel::CheckGrid(board("100010001")), 1);
    EXPECT_EQ(DancingGirlGamePanel::CheckGrid(board("002020200")), 2);
    EXPECT_EQ(DancingGirlGamePanel::CheckGrid(board("000111000")), 1);
    // The first column reads 1, 1, 1 and wins although the second holds two 2s.
    EXPECT_EQ(DancingGirlGamePanel::CheckGrid(board("120120100")), 1);
    // A full board on which no row, column or diagonal matches gives 0, so neither side is named
    // the winner.
    EXPECT_EQ(DancingGirlGamePanel::CheckGrid(board("121211212")), 0);
}

}  // namespace
}  // namespace activities
