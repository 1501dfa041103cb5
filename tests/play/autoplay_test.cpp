#include <nlohmann/json.hpp>

#include "drive/targets.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/globe_function.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/camera/restaurant_camera.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "support/play_test.h"

namespace drive {
namespace {

using nlohmann::json;
using testing::Gt;
using testing::HasSubstr;

class AutoplayTest : public PlayTest {
protected:
    json Autoplay(double minutes) { return json::parse(Do(fmt::format("autoplay {}", minutes))); }

    /// A new game, in a folder of its own, still in its tutorial.
    void NewGame(std::uint64_t seed) {
        Quit();
        options.seed = seed;
        options.dataDir = folder.path / std::to_string(++games);
        Start();
    }

    int games = 0;
};

TEST_F(AutoplayTest, ANewGameGrowsWithoutHelp) {
    NewGame(1);
    // It plays the tutorial first, and then for longer than the idle pause, which it never lets come.
    const json played = Autoplay(12);
    EXPECT_TRUE(screens::GuideMgr::Instance().IsEndGuide());
    EXPECT_THAT(played["purchases"].get<int>(), Gt(10));
    EXPECT_THAT(played["missions"].get<int>(), Gt(1));
    EXPECT_EQ(played["collected"].value("gift", 0), 1);
    EXPECT_EQ(screens::MissionMgr::Instance().tableData->ID, 1 + played["missions"].get<int>());
    EXPECT_FALSE(played["closed"].contains("GamePausePanel"));
    EXPECT_FALSE(GlobeFunction::Instance().isGamePause);

    const json& series = played["series"];
    ASSERT_THAT(series.size(), Gt(12u));
    const json &first = series.front(), &last = series.back();
    EXPECT_THAT(last[3].get<double>(), Gt(first[3].get<double>())) << "income a minute";
    EXPECT_THAT(last[4].get<double>(), Gt(first[4].get<double>())) << "rating";
    EXPECT_EQ(last[5], played["purchases"]);
    EXPECT_EQ(last[8], played["missions"]);
    for (const json& row : series) EXPECT_GE(row[2].get<double>(), 0) << row;

    // Back from time away, it takes the offline income and plays on.
    Do("away 30");
    const json back = Autoplay(1);
    EXPECT_EQ(back["closed"].value("OffLinePanel", 0), 1);
    EXPECT_FALSE(UIMgr::IsShowing("OffLinePanel"));
    EXPECT_DOUBLE_EQ(back["series"].back()[1].get<double>() - back["series"].back()[0].get<double>(), 30);
    EXPECT_FALSE(back["collected"].contains("gift"));

    // The next day's gift, though the offline income is in the way of the shop at first.
    Do("away 1440");
    const json nextDay = Autoplay(1)["collected"];
    EXPECT_EQ(nextDay.value("gift", 0), 1);
    EXPECT_FALSE(nextDay.contains("gift missed"));
}

TEST_F(AutoplayTest, MovesOnWhenTheSecondRestaurantOpensAndComesBackForWhatIsLeft) {
    NewGame(1);
    Do("tutorial");
    // Past the stars that the map asks for, with the coins counter's tip still open over the map's buttons.
    Do("give 2 600");
    Tap("moneyButton");
    const json played = Autoplay(2);
    EXPECT_EQ(played["entered"], json::array({2}));
    EXPECT_EQ(PlayerDataMgr::Record().curChapterID, 2);
    EXPECT_THAT(played["series"].back()[5].get<int>(), Gt(0));

    // With everything here bought and its missions done, back to the first, which was left unfinished.
    Do("fill");
    screens::MissionMgr::Instance().SetMissionId(-1);
    json state = json::parse(Do("state"));
    EXPECT_EQ(state["bought"], true);
    EXPECT_EQ(state["missionsDone"], json::array({2}));
    EXPECT_EQ(Autoplay(1)["entered"], json::array({1}));
    state = json::parse(Do("state"));
    EXPECT_EQ(state["chapter"], 1);
    EXPECT_EQ(state["bought"], false);

    // Both done: it stays.
    Do("fill");
    screens::MissionMgr::Instance().SetMissionId(-1);
    EXPECT_FALSE(Autoplay(40).contains("entered"));
    EXPECT_EQ(json::parse(Do("state"))["missionsDone"], json::array({1, 2}));
}

TEST_F(AutoplayTest, WhatAPlayerCouldNotReachIsAFaultAndPlayGoesOn) {
    NewGame(1);
    Do("tutorial");
    // Long enough for waiters and tips.
    EXPECT_EQ(Autoplay(15)["faults"], json::array());
    Do("show OffLinePanel");
    Do("show RankingListPanel");
    // A mask over everything: neither the offline income's button nor a tip can be tapped.
    InputBlock block;
    block.Hold();
    const json played = Autoplay(3);
    const std::string faults = played["faults"].dump();
    EXPECT_THAT(faults, HasSubstr("OffLinePanel can't be closed, UIRoot/"));
    EXPECT_THAT(faults, HasSubstr("a tip can't be collected, UIRoot/"));
    EXPECT_THAT(faults, HasSubstr("is covered by UIRoot/FrontTrans/MaskPanel"));
    // And a panel that it has no way to close could hide one that no one can close.
    EXPECT_THAT(faults, HasSubstr("RankingListPanel turned up, and autoplay knows no button that closes it"));
    EXPECT_EQ(json::parse(Do("state"))["faults"].dump(), faults);
    // Put away and pressed all the same, so that play went on.
    EXPECT_FALSE(UIMgr::IsShowing("OffLinePanel"));
    EXPECT_FALSE(UIMgr::IsShowing("RankingListPanel"));
    EXPECT_THAT(played["collected"].value("tips", 0), Gt(0));
    EXPECT_THAT(played["purchases"].get<int>(), Gt(0));

    // Once a player can reach everything again, nothing more, even with the view far from the tips.
    block.Release();
    ClearFaults();
    const auto camera = GetWorld().FindFirst<scene::RestaurantCamera>();
    const auto waitingTips = [] {
        std::vector<Handle<scene::ClickGainGold>> tips = GetWorld().FindAll<scene::ClickGainGold>();
        std::erase_if(tips, [](const auto& tip) { return !tip->GetGameObjectActive() || tip->GoldNum() <= 0; });
        return tips;
    };
    const auto isTipOffScreen = [&] {
        return std::ranges::any_of(waitingTips(),
                                   [](const auto& tip) { return WhyNot(tip->button->node) == "is off screen"; });
    };
    WaitUntil([&] { return !waitingTips().empty(); }, 120);
    for (const Vec3 far : {Vec3(-1000, 0, -1000), Vec3(1000, 0, 1000), Vec3(-1000, 0, 1000), Vec3(1000, 0, -1000)}) {
        camera->MMoveCamerToTargetPos(far);
        Player().Frames(1);
        if (isTipOffScreen()) break;
    }
    ASSERT_TRUE(isTipOffScreen());
    EXPECT_EQ(Autoplay(2)["faults"], json::array());
}

TEST_F(AutoplayTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [&](std::uint64_t seed) {
        NewGame(seed);
        std::string answers = Do("tutorial");
        answers += Do("autoplay 6");
        Do("away 20");
        answers += Do("autoplay 2");
        return answers + Do("state");
    };
    const std::string once = play(7);
    EXPECT_EQ(play(7), once);
    EXPECT_NE(play(8), once);
}

}  // namespace
}  // namespace drive
