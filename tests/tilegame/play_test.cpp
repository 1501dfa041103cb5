/*
 * Plays the tile game through taps and timed waits, then checks the board, the clock, the wallet
 * and the panels. The tests read the board with InPlay, pick tiles from that reading, often
 * through HighestPair, and tap them. Game is one shared instance, so a selection or a pause could
 * outlive a closed panel, and some tests reopen the board to check for that. Where a test needs a
 * certain moment it writes levelTimer directly and waits briefly for the panel to react.
 */
#include "config/tables/chapters.h"
#include "drive/game_commands.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/audio/music_mgr.h"
#include "tilegame/tile_game_test.h"

namespace tilegame {
namespace {

using enum economy::CurrencyType;

bool IsOpen(std::string_view panel) {
    return UIMgr::IsShowing(panel);
}

/// Sensible, without foresight: of the free pairs, one that lies highest.
Tiles HighestPair(Tiles tiles) {
    // The list came in by value, so dropping the covered tiles here leaves the caller's list
    // whole.
    std::erase_if(tiles, [](Handle<CubeItem> tile) { return !tile->isUnLock; });
    Tiles best;
    // An empty pair counts as -1, so a first match whose layers add up to 0 or more replaces it.
    // After that only a greater sum wins: layers 2 and 1 make 3 and beat 1 and 1, while an equal
    // pair found later is passed over.
    const auto height = [](const Tiles& pair) { return pair.empty() ? -1 : pair[0]->mLayout + pair[1]->mLayout; };
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (tiles[i]->data == tiles[j]->data && height({tiles[i], tiles[j]}) > height(best))
                best = {tiles[i], tiles[j]};
        }
    }
    // Empty when no two free tiles match. Such a result must not go to TapPair, whose at() calls
    // need two tiles.
    return best;
}

TEST_F(TileGameTest, EveryLevelIsWonAtAHumanPaceAndTheLastLeadsToTheFirst) {
    constexpr double kSecondsPerPair = 3;
    // The last row's ID stands for the number of levels, so the rows have to end with the highest
    // ID.
    const int levels = config::Cube_Data::DataArray().back().ID;
    EXPECT_GE(levels, 30);
    Open(1);
    for (int level = 1; level <= levels; ++level) {
        ASSERT_EQ(TileLevelReached(), level);
        while (!InPlay().empty()) {
            const Tiles pair = HighestPair(InPlay());
            // A shuffle is the only move left when no free pair matches; without one the level
            // can't be finished.
            ASSERT_FALSE(pair.empty() && Owned(kShuffle) == 0) << "stuck in level " << level;
            pair.empty() ? Tap("shuffle/mBtn") : TapPair(pair);
            Wait(kSecondsPerPair);
            ASSERT_FALSE(IsOpen("CubeFailPanel")) << "out of time in level " << level;
        }
        Tap("VictoryPanel/window/enter_btn");
        // Settle returns as soon as no board is flying in, which also holds before the next one
        // has started, so this pause has to come first.
        Wait(0.6);
        Settle();
    }
    EXPECT_EQ(TileLevelReached(), 1);
}

TEST_F(TileGameTest, TheFrameFollowsTheLastFreeTileTappedAndCoveredTilesIgnoreTaps) {
    Open(2);
    const Tiles tiles = InPlay();
    const auto isFree = [](Handle<CubeItem> tile) { return tile->isUnLock; };
    // The searches are dereferenced unchecked, so level 2 must deal a free tile, a free one with
    // another face and a covered one.
    const Handle<CubeItem> first = *std::ranges::find_if(tiles, isFree);
    const auto other = [&](Handle<CubeItem> tile) { return isFree(tile) && tile->data != first->data; };
    const Handle<CubeItem> second = *std::ranges::find_if(tiles, other);
    const Handle<CubeItem> covered = *std::ranges::find_if(tiles, std::not_fn(isFree));
    const Handle<Node> frame = Panel().cubeGrids->selectFrame1;
    // The tile that the frame hangs under, or null while the frame is hidden.
    const auto framed = [&] { return frame->IsActive() ? frame->GetInParents<CubeItem>() : nullptr; };

    // Tapping the same tile twice keeps it selected, a tile with another face takes the selection
    // over, and the covered one leaves it on `second`. No tap completes a pair, so the board keeps
    // its size.
    for (const Handle<CubeItem>& tap : {first, first, second, covered}) {
        TapTile(tap);
        EXPECT_EQ(Game().selectedCube, tap == covered ? second : tap);
        EXPECT_EQ(framed(), Game().selectedCube);
    }
    EXPECT_EQ(InPlay().size(), tiles.size());
    EXPECT_FALSE(Find("layout3")->IsActive());
}

TEST_F(TileGameTest, TilesAreFreedTheMomentTheLastTileOverThemFliesOff) {
    // Its top layer straddles the one below, so each of its tiles lies over parts of four.
    Open(1);
    const auto covered = [] { return std::ranges::count_if(InPlay(), [](auto tile) { return !tile->isUnLock; }); };
    const auto before = covered();
    TapPair(HighestPair(InPlay()));
    EXPECT_LT(covered(), before);
    // The stored flag must agree with the rule worked out afresh from position and layer, so a
    // tile left with an old flag shows up here.
    for (const Handle<CubeItem>& tile : InPlay()) {
        EXPECT_EQ(tile->isUnLock, Game().IsUnlock(tile->posIndex, tile->mLayout)) << tile->posIndex;
    }
}

TEST_F(TileGameTest, AVictoryPaysTheStarsOnTheClockOnceAndTheLevelIsSaved) {
    Open(1);
    const int stars = Owned(Star);
    // Pairs wind the clock back by more than the play uses up: from 70 it must end between 88 and
    // 90.
    Panel().levelTimer = 70;
    while (!InPlay().empty()) TapPair(HighestPair(InPlay()));
    EXPECT_NEAR(Panel().levelTimer, 89, 1);
    EXPECT_EQ(Find("Level_text")->Get<Text>()->GetText(), "LEVEL:1");

    Wait(1);
    Tap("enter_btn");
    // Presses the button again without a tap, so a second payment would show as more than two new
    // stars.
    Find("enter_btn")->Get<Button>()->Submit();
    EXPECT_EQ(Owned(Star), stars + 2);
    EXPECT_FALSE(InPlay().empty());

    // Starting another scene and asking again shows that the level reached outlived the game that
    // won it.
    StartIn("Workbench");
    EXPECT_EQ(TileLevelReached(), 2);
}

TEST_F(TileGameTest, TheClockPutsOutAStarAtEachMarkAndWarnsOnceEachTimeItRunsLow) {
    Open(2);
    SetLogEnabled(true);
    const auto total = static_cast<float>(CubeGameMgr::GetCurLevelTimer());
    const auto lit = [] {
        return std::ranges::count_if(Panel().sgs, [](auto star) { return star->node->IsActive(); });
    };
    // The shares step across each mark. Going from 0.61 to 0.59 costs the third star, 0.31 to
    // 0.299 the second and 0.025 to 0.019 the last. The warning comes at 0.049, and again at 0.049
    // once the clock has been back at 0.06.
    const struct Step {
        float share;
        int stars;
        const char* sound;
    } steps[] = {
        {0.61f, 3, ""},
        {0.59f, 2, "c_star_fail"},
        {0.31f, 2, ""},
        {0.299f, 1, "c_star_fail"},
        {0.06f, 1, ""},
        {0.049f, 1, "c_time_out"},
        {0.045f, 1, ""},
        {0.06f, 1, ""},
        {0.049f, 1, "c_time_out"},
        {0.025f, 1, ""},
        {0.019f, 0, "c_star_fail"},
    };
    for (const Step& step : steps) {
        // A new capture for each step keeps the sounds of earlier steps out of its checks.
        const LogCapture log;
        Panel().levelTimer = step.share * total;
        Wait(0.05);
        EXPECT_EQ(Game().startNum, step.stars) << step.share;
        EXPECT_EQ(lit(), step.stars) << step.share;
        for (const char* sound : {"c_star_fail", "c_time_out", "c_star_light"}) {
            EXPECT_EQ(log.Contains(sound), std::string_view(sound) == step.sound) << step.share << " " << sound;
        }
    }

    // A pair just under a mark winds the clock back over it.
    Panel().levelTimer = 0.299f * total;
    Wait(0.05);
    // Starts after the star has gone out, so the log holds only what the pair causes.
    const LogCapture log;
    TapPair(HighestPair(InPlay()));
    Wait(0.05);
    EXPECT_EQ(Game().startNum, 2);
    EXPECT_TRUE(log.Contains("c_star_light"));
    // Only half a second of room is left, so the time won by the pair must stop at the full clock.
    Panel().levelTimer = total - 0.5f;
    TapPair(HighestPair(InPlay()));
    EXPECT_LE(Panel().levelTimer, total);

    // The wait outlasts the time left, and the bar must then stand at exactly 0.
    Panel().levelTimer = 0.2f;
    Wait(0.3);
    EXPECT_TRUE(IsOpen("CubeFailPanel"));
    EXPECT_EQ(Panel().FillSlide_img->Fill(), 0);
}

TEST_F(TileGameTest, ARestaurantsCoinsShowInFullDigitsAndFitTheirPill) {
    Open(1);
    for (const char* coins : {"160283522", "999999999999999999"}) {
        // Adds the difference to the present balance, so the wallet ends at exactly `coins`. Own
        // can't do this, as its count is an int and eighteen nines don't fit in one.
        economy::Wallet().AddItem(economy::CurrencyType::Coin,
                                  BigInteger::Parse(coins) - economy::Wallet().GetItemNum(economy::CurrencyType::Coin));
        EXPECT_EQ(Panel().GoldTxt_text->GetText(), coins);
        EXPECT_FALSE(Panel().GoldTxt_text->IsClipped()) << coins;
    }
}

TEST_F(TileGameTest, TheMainBarOpensTheLevelReachedAndShowsItAfterwards) {
    StartIn(app::kFirstScene);
    Do("skip-tutorial");
    drive::WaitForChapter(Player());
    Tap("Customs_btn");
    Settle();
    while (!InPlay().empty()) TapPair(HighestPair(InPlay()));
    Wait(1);
    Tap("enter_btn");
    Wait(0.5);
    Tap("PauseBtn_btn");
    Wait(0.5);
    Tap("ZhuyeBtn_btn");
    Wait(0.5);
    EXPECT_EQ(Find("Custons_text")->Get<Text>()->GetText(), "2");
}

TEST_F(TileGameTest, ALostLevelIsRevivedForCoinsWithItsBoardAsItWas) {
    Open(2);
    TapPair(HighestPair(InPlay()));
    // One coin short of two revivals: the first takes 1000 and leaves 999, so the button must be
    // disabled at the second loss.
    Own(Coin, 1999);
    const Tiles board = InPlay();
    const auto runOut = [&] {
        Panel().levelTimer = 1;
        Wait(1.5);
        ASSERT_TRUE(IsOpen("CubeFailPanel"));
    };

    runOut();
    Tap("revival_btn");
    Wait(0.5);
    EXPECT_EQ(Owned(Coin), 999);
    EXPECT_EQ(InPlay(), board);
    EXPECT_EQ(Game().startNum, 3);

    Do("language 10");
    runOut();
    EXPECT_EQ(Find("coin_text")->Get<Text>()->GetText(), "Vorhanden: 999");
    EXPECT_FALSE(Find("revival_btn")->Get<Button>()->IsInteractable());
    Tap("restart_btn");
    // `board` was taken after one pair had gone, so a full new deal has two tiles more.
    EXPECT_EQ(InPlay().size(), board.size() + 2);
}

TEST_F(TileGameTest, PauseAndHelpHoldTheClockAndQuittingForgetsTheSelection) {
    Open(2);
    // The first entry names std::pair so that the list's type can be deduced; the second is
    // converted to it.
    for (const auto& [open, close] : {std::pair("HelpBtn_btn", "HelpCloseBtn_btn"), {"PauseBtn_btn", "GoOn_btn"}}) {
        Tap(open);
        const float left = Panel().levelTimer;
        Wait(2);
        // Exact equality is meant: a held clock doesn't move at all in the two seconds.
        EXPECT_EQ(Panel().levelTimer, left);
        Tap(close);
        Wait(1);
        EXPECT_LT(Panel().levelTimer, left);
    }
    TapTile(HighestPair(InPlay())[0]);
    Tap("PauseBtn_btn");
    Wait(0.5);
    Tap("MusicBtn_btn");
    EXPECT_TRUE(MusicMgr::Instance().IsCloseBG());
    Tap("ZhuyeBtn_btn");
    Wait(0.5);
    // Opens the board anew on the same Game instance, where the tile tapped and the pause from
    // before would still show if quitting had kept them.
    Open(2);
    EXPECT_FALSE(Game().selectedCube);
    EXPECT_FALSE(Game().isPause);
}

// The board has no close button: Escape pauses, then resumes, and the help card closes on its own.
TEST_F(TileGameTest, EscapePausesResumesAndClosesTheHelp) {
    Open(2);
    const auto escape = [&] {
        Do("key Escape");
        Wait(0.5);
    };
    escape();
    ASSERT_TRUE(IsOpen("PausePanel"));
    EXPECT_TRUE(Game().isPause);
    escape();
    EXPECT_FALSE(IsOpen("PausePanel"));
    EXPECT_FALSE(Game().isPause);

    Tap("HelpBtn_btn");
    Wait(0.5);
    // Escape must reach the help card alone: neither does the game pause behind it nor does the
    // board close.
    escape();
    EXPECT_FALSE(IsOpen("HelpPanel"));
    EXPECT_FALSE(IsOpen("PausePanel"));
    EXPECT_TRUE(IsOpen("CubeMainPanel"));
}

// The board takes no touch while it flies in, and Escape pressed meanwhile pauses once it has landed.
TEST_F(TileGameTest, EscapeAsTheBoardFliesInPausesOnceItLands) {
    // Open would wait until the board has landed, so its first two steps are taken here without
    // Settle.
    Game().SetCubeLevel(2);
    OpenTileGame();
    Wait(0.2);
    ASSERT_TRUE(Panel().cubeGrids->IsFlyingIn());
    Do("key Escape");
    Settle();
    Wait(0.5);
    EXPECT_TRUE(IsOpen("PausePanel"));
    EXPECT_TRUE(Game().isPause);
}

TEST_F(TileGameTest, EachLoopOfTheHelpSoundsOnlyItsOwnTab) {
    Open(1);
    Tap("HelpBtn_btn");
    Wait(0.5);
    Tap("magic_btn");
    Wait(0.5);
    SetLogEnabled(true);
    // Capturing starts half a second after the change of tab, so sounds from the tab shown first
    // don't count.
    const LogCapture log;
    Wait(4);
    EXPECT_TRUE(log.Contains("c_item_lodestone"));
    EXPECT_FALSE(log.Contains("c_cube_clear"));
}

TEST_F(TileGameTest, ToolsAreSpentOnlyWhenTheyWorkAndAreBoughtWhenNoneIsLeft) {
    Open(3);
    const std::size_t dealt = InPlay().size();
    Own(kHint, 2);
    Tap("hint/mBtn");
    const auto marked = [](Handle<Node> frame) { return frame->GetInParents<CubeItem>(); };
    // The hint puts one frame on each tile of a pair, and the tiles are found from the frames.
    // These two and the four that the magnet takes make the six missing below.
    TapPair({marked(Panel().cubeGrids->selectFrame2), marked(Panel().cubeGrids->selectFrame1)});
    Tap("magnet/mBtn");
    EXPECT_EQ(InPlay().size(), dealt - 6);

    // With every tile locked neither tool finds a pair, so neither may be used up: of two hints
    // one is left.
    for (const Handle<CubeItem>& tile : InPlay()) tile->isUnLock = false;
    const int magnets = Owned(kAutoClear);
    Tap("hint/mBtn");
    Tap("magnet/mBtn");
    EXPECT_EQ(Owned(kHint), 1);
    EXPECT_EQ(Owned(kAutoClear), magnets);
    EXPECT_EQ(InPlay().size(), dealt - 6);

    Own(kHint, 0);
    // Exactly the price of two. One press of right_btn raises the amount from one to two, and the
    // purchase leaves no coins for another.
    Own(Coin, 2 * config::Item_DataBase::GetPropertyByID(kHint)->Price);
    Tap("hint/addBtn");
    Wait(0.5);
    Tap("right_btn");
    Tap("Buy_btn");
    EXPECT_EQ(Owned(kHint), 2);
    EXPECT_EQ(Owned(Coin), 0);
    EXPECT_FALSE(Find("Buy_btn")->Get<Button>()->IsInteractable());
}

TEST_F(TileGameTest, FranticTapsNeverCorruptTheBoard) {
    Own(kShuffle, 99);
    Game().SetCubeLevel(12);
    OpenTileGame();
    Events().TriggerEvent(EventKey::UnlockCookStatus);
    // Taps the place on the screen where the node is, so whatever lies on top there may get the
    // tap instead.
    const auto tapOn = [&](Handle<Node> node) { Player().TapAt(LocalToScreen(node)); };
    // The fixed seed makes the stray taps the same in each run.
    RandomStream finger(7);
    // Stopping at eight tiles keeps the random range below from being empty and leaves a board to
    // check.
    for (int round = 0; round < 60 && InPlay().size() > 8; ++round) {
        // Shuffles in rounds 24 and 49.
        if (round % 25 == 24) tapOn(Find("shuffle/mBtn"));
        // The pair again as it flies off, then any tile.
        const Tiles pair = HighestPair(InPlay());
        for (int again = 0; again < 2; ++again) {
            for (const Handle<CubeItem>& tile : pair) tapOn(tile->node);
        }
        const Tiles tiles = InPlay();
        tapOn(tiles[finger.HalfOpen(0, static_cast<int>(tiles.size()))]->node);
    }
    Game().UserItem(kShuffle);
    Wait(0.15);
    // The second shuffle follows after 0.15 seconds, without waiting for the board to settle from
    // the first.
    Game().UserItem(kShuffle);
    Settle();

    const Tiles tiles = InPlay();
    std::map<int, int> faces;
    for (const Handle<CubeItem>& tile : tiles) {
        ++faces[tile->data->ID];
        EXPECT_EQ(tile->isUnLock, Game().IsUnlock(tile->posIndex, tile->mLayout));
        EXPECT_LT(glm::length(tile->node->Position()), 4) << "a layer never came home";
    }
    // Tiles leave in pairs, so an odd count would mean a face that can never be cleared.
    for (const auto& [face, count] : faces) EXPECT_EQ(count % 2, 0);
    EXPECT_LT(tiles.size(), 70);
    // A tile that flew off but was not destroyed would make the world hold more tiles than the
    // board.
    EXPECT_EQ(GetWorld().FindAll<CubeItem>().size(), tiles.size());
    EXPECT_FALSE(InputBlock::IsAnyHeld());
}

}  // namespace
}  // namespace tilegame
