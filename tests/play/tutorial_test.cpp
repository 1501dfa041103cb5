/*
 * Plays the game's opening tutorial and checks the state it leaves, whether the player answers
 * each prompt, skips, quits part way or taps at random. Each test first calls NewGame, which
 * starts a game on a save folder of its own, then moves on by a number of prompts or up to a named
 * guide and step. The guide director is the shared state that both the helpers and the checks
 * read. Where a test ends in ExpectBusinessAsUsual, the restaurant also has to go on working
 * without the tutorial. The tests named Long repeat this over many seeds or stopping points.
 */
#include "drive/tutorial.h"

#include "customers/customer_mgr.h"
#include "drive/game_commands.h"
#include "drive/targets.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "screens/main/tutorial/guide_step.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace economy;
using namespace screens;
using customers::CustomerMgr;

class TutorialTest : public PlayTest {
protected:
    // How many prompts a new game shows before its tutorial ends. The first test holds it exact:
    // this many come, and then no more.
    static constexpr int kPrompts = 14;

    static GuideMgr& Director() { return GuideMgr::Instance(); }

    void NewGame() {
        Quit();
        // The counter gives each game a new folder, so none finds the save of the one before.
        // Calling Start alone keeps the folder, which is how tests resume a game.
        options.dataDir = folder.path / std::to_string(++games);
        Start();
        WaitForChapter(Player());
    }

    void Answer(int prompts) {
        for (int i = 0; i < prompts; ++i) {
            ASSERT_TRUE(WaitForPrompt(Player()));
            AnswerPrompt(Player());
        }
    }

    void PlayUpTo(int guide, int step) {
        // Waiting comes first, so on arrival the prompt of that step is up and unanswered. The
        // loop also ends, without a failure, when no prompt comes; the caller's own checks must
        // show that the step was reached.
        while (WaitForPrompt(Player()) && (Director().CurGuideId() != guide || Director().StepCounter() != step)) {
            AnswerPrompt(Player());
        }
    }

    /// The player has the screen, and everyone who was there finishes their visit.
    void ExpectBusinessAsUsual() {
        EXPECT_TRUE(Director().IsEndGuide());
        EXPECT_FALSE(PlayerDataMgr::Record().isFirstEnterGame);
        EXPECT_EQ(BuildMgr::GetUserBuildLevelById(APPConst::kcId), 1);
        WaitUntil([] { return !InputBlock::IsAnyHeld() && TryPointToTap(Find("restaurant_btn")); }, 4);

        std::vector<Lease<customers::CustomerNor>> present;
        // Only those present now are waited for. Guests who arrive later may stay.
        for (const auto& cn : GetWorld().FindAll<customers::CustomerNor>()) present.emplace_back(cn);
        // Read before the long wait, so a guest who arrives during it already satisfies the next
        // one.
        const int spawned = CustomerMgr::Shared().spawned;
        WaitUntil([&] { return std::ranges::none_of(present, [](const auto& cn) { return bool(cn); }); }, 300);
        WaitUntil([&] { return CustomerMgr::Shared().spawned > spawned; }, 60);
        EXPECT_FALSE(InputBlock::IsAnyHeld());
    }

    int games = 0;
};

TEST_F(TutorialTest, TapsAloneFinishItAndItStaysFinished) {
    NewGame();
    for (int prompt = 0; prompt < kPrompts; ++prompt) {
        ASSERT_TRUE(WaitForPrompt(Player()));
        EXPECT_FALSE(Director().IsEndGuide());
        Wait(0.4);
        for (const ShownNode& shown : VisibleInterfaceNodes()) {
            const Handle<Text> label = shown.node->Get<Text>();
            // A node without text gives a null label and passes. The message is built only on
            // failure, when there is a label to read.
            EXPECT_FALSE(label && label->IsClipped()) << label->GetText();
        }
        AnswerPrompt(Player());
    }
    EXPECT_FALSE(WaitForPrompt(Player()));
    EXPECT_EQ(Facilities().GetLevel(APPConst::kcId), 2);
    const int spare = Facilities().RemainPower();
    ExpectBusinessAsUsual();

    // The same save folder again, so this resumes the finished game.
    Start();
    WaitForChapter(Player());
    Wait(1);
    Director().TriggerGuide(Guide::kSecondStall);
    EXPECT_FALSE(Director().isGuideIng);
    EXPECT_EQ(Facilities().RemainPower(), spare) << "the stall's power is booked once";
}

// Used power past the maximum would block every upgrade that needs power. Skipping builds the stall too.
TEST_F(TutorialTest, TheFirstStallBooksItsPowerOnlyWhereItFits) {
    for (const bool skips : {false, true}) {
        for (const int lacking : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} {} short", skips ? "skipped" : "played", lacking));
            NewGame();
            const int needs = BuildMgr::GetStallFoodTable(APPConst::kcId)->initPower, spare = needs - lacking;
            int used = 0;
            while (BuildMgr::GetUserBuildLevelById(APPConst::kcId) == 0) {
                ASSERT_TRUE(WaitForPrompt(Player()));
                // The stall may have been built during the wait. Setting the used power now would
                // overwrite what it booked.
                if (BuildMgr::GetUserBuildLevelById(APPConst::kcId) > 0) break;
                // Leaves exactly `spare` free. It is set anew before each answer, so that it holds
                // at whichever one builds the stall.
                used = Wallet().GetMaxPower() - spare;
                Facilities().SetAllUsedPower(used);
                if (skips)
                    Tap("skipBtn");
                else
                    AnswerPrompt(Player());
            }
            // With a maximum of 10 and a stall needing 3, none lacking means 7 used before and 10
            // after. With one lacking, 8 are used, only 2 are free, and the count must stay at 8.
            EXPECT_EQ(Facilities().AllUsedPower(), lacking == 0 ? used + needs : used);
        }
    }
}

TEST_F(TutorialTest, TheDriverCanStopPartWay) {
    NewGame();
    Answer(3);
    // Three prompts answered by hand give the position that the command must reach in a fresh
    // game.
    const std::pair expected(Director().CurGuideId(), Director().StepCounter());
    NewGame();
    Do("tutorial 3");
    EXPECT_EQ(std::pair(Director().CurGuideId(), Director().StepCounter()), expected);
    EXPECT_FALSE(Director().IsEndGuide());
    Do("tutorial");
    EXPECT_TRUE(Director().IsEndGuide());
}

TEST_F(TutorialTest, OnlyTheTargetTakesTouches) {
    NewGame();
    PlayUpTo(Guide::kFirstUpgrade, 0);
    // The handle is kept past the answer, to see that the same node has its plain name and full
    // scale once it is no longer the target.
    const Handle<Node> box = Director().AwaitedTarget();
    EXPECT_EQ(box->name, "guideBox");
    Answer(1);
    EXPECT_EQ(box->name, "box");
    EXPECT_EQ(box->LocalScale(), Vec3(1));

    WaitForPrompt(Player());
    EXPECT_TRUE(TryPointToTap(Find("StallPanel")->FindDeep("UpgradeFood_btn")));
    EXPECT_FALSE(TryPointToTap(Find("StallPanel")->FindDeep("staff_tab")));
    EXPECT_FALSE(TryPointToTap(Find("StallPanel/window/sheet/close_btn")));
    // Nor does Escape close the sheet that the step explains.
    Do("key Escape");
    Wait(1);
    EXPECT_TRUE(UIMgr::IsShowing("StallPanel"));
    EXPECT_TRUE(WaitForPrompt(Player()));
}

TEST_F(TutorialTest, ThePointingHandCoversNoWords) {
    NewGame();
    ASSERT_TRUE(WaitForPrompt(Player()));
    const Handle<Node> guide = Find("GuidePanel");
    const auto inGuide = [&](Handle<Node> node) {
        for (; node; node = node->Parent()) {
            if (node == guide) return true;
        }
        return false;
    };
    int pointed = 0;
    for (int prompt = 0; prompt < kPrompts && WaitForPrompt(Player()); ++prompt) {
        const Handle<Node> hand = guide->FindDeep("hand");
        // Prompts with no target, with a target that has no rectangle, or with a hidden hand have
        // nothing to check.
        if (Director().AwaitedTarget() && Director().AwaitedTarget()->HasRect() && hand->IsActiveInTree()) {
            ++pointed;
            // The sprite's corners are empty; its middle half is the hand.
            Rect palm = ScreenRectOf(hand);
            // A hand 100 by 80 at the origin gives a quarter of 25 by 20, and so a palm from (25,
            // 20) to (75, 60).
            const Vec2 quarter = palm.Size() / 4.f;
            palm = {palm.min + quarter, palm.max - quarter};
            for (const ShownNode& shown : VisibleInterfaceNodes()) {
                const auto text = shown.node->Get<Text>();
                if (!text || text->GetText().empty() || inGuide(shown.node)) continue;
                EXPECT_FALSE(palm.Overlaps(shown.visible)) << text->GetText() << " under the hand at prompt " << prompt;
            }
        }
        AnswerPrompt(Player());
    }
    // Without this, the test would pass even if the hand never showed.
    EXPECT_GE(pointed, 2);
}

TEST_F(TutorialTest, ATapShowsTheWholeLineBeforeAnotherMovesOn) {
    NewGame();
    WaitForPrompt(Player());
    EXPECT_FALSE(IsShowing("enterBtn"));
    Tap("fastBtn");
    Wait(1);
    EXPECT_TRUE(IsShowing("enterBtn"));
    // The first tap only completed the line; the step hasn't moved.
    EXPECT_EQ(Director().StepCounter(), 0);

    Director().isOpenAutoGuide = true;
    Tap("otherBtn");
    WaitUntil([] { return Director().StepCounter() == 2; }, 6);
}

TEST_F(TutorialTest, TheLaterGuidesPayAndPointAsTheirRowsExpect) {
    NewGame();
    WaitForPrompt(Player());
    // Read before the guide is triggered, so that the difference is what the guide paid: 200 coins
    // must become 2700.
    const BigInteger coins = Wallet().GetItemNum(CurrencyType::Coin);
    Director().TriggerGuide(Guide::kSecondStall);
    EXPECT_TRUE(Director().IsEndGuide());
    PlayUpTo(Guide::kSecondStall, 4);
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Coin), coins + 2500);
    EXPECT_TRUE(Director().AwaitedTarget()->IsWithin(Find("stall1")));
}

TEST_F(TutorialTest, LongTwentySeedsFinish) {
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        NewGame();
        PlayTutorial(Player());
        ExpectBusinessAsUsual();
    }
}

TEST_F(TutorialTest, LongQuittingAnywhereStrandsNobody) {
    // Zero prompts up to and including all of them, at three delays each: 45 games.
    for (int prompts = 0; prompts <= kPrompts; ++prompts) {
        // Between two steps, in the pause after a guide, and with the next step under way.
        for (const double seconds : {0.1, 1.0, 6.0}) {
            SCOPED_TRACE(fmt::format("{} s after {} prompts", seconds, prompts));
            NewGame();
            Answer(prompts);
            Wait(seconds);
            Start();
            PlayTutorial(Player());
            ExpectBusinessAsUsual();
        }
    }
}

TEST_F(TutorialTest, SkippingLiftsTheFreeze) {
    NewGame();
    PlayUpTo(Guide::kFirstCouple, 6);
    EXPECT_TRUE(Director().gameIsStop);
    Tap("skipBtn");
    // Its waits for guests to leave and others to arrive show that the game runs again.
    ExpectBusinessAsUsual();
}

TEST_F(TutorialTest, LongSkippingAnywhereOpensTheRestaurant) {
    // Stops short of the full count, after which there would be no guide left to remove.
    for (int prompts = 0; prompts < kPrompts; ++prompts) {
        for (const double seconds : {0.1, 1.0}) {
            SCOPED_TRACE(fmt::format("{} s after {} prompts", seconds, prompts));
            NewGame();
            Answer(prompts);
            Wait(seconds);
            Director().RemoveGuide();
            // A guide removed while it explains the stall's sheet can leave the sheet open, so it
            // is closed as a player would.
            if (UIMgr::IsShowing("StallPanel")) Tap("StallPanel/window/sheet/close_btn");
            ExpectBusinessAsUsual();
        }
    }
}

TEST_F(TutorialTest, LongWildTappingCannotBreakIt) {
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        NewGame();
        Answer(3);
        // It would find the skip button at once.
        Find("skipBtn")->SetLocalScale(0);
        while (Director().CurGuideId() < Guide::kFirstCouple) Do("monkey 2");
        // The random taps end once the guide has reached the first couple, and the rest is played
        // in order.
        PlayTutorial(Player());
        ExpectBusinessAsUsual();
    }
}

}  // namespace
}  // namespace drive
