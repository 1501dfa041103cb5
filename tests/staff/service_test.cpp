/*
 * Checks the staff whom customers meet: the clerks at the desk, the waiter, the bartender and the
 * usher. The tests hire or upgrade them, raise events or query the staff controller, and then look
 * at clips, panels, positions and the wallet. The tap test goes the whole way from a point in the
 * world, through the camera, to the panel that opens.
 */
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/camera.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/camera/camera_moves.h"
#include "scene/helpers/local_common_util.h"
#include "staff/service/reception.h"
#include "staff/service/waiter.h"
#include "staff/staff_test.h"

namespace staff {
namespace {

using ServiceTest = StaffTest;

TEST_F(ServiceTest, AHireAppearsOutOfACloudAndMakesRoomAtTheDesk) {
    const Vec3 desk = Staff().receptionPos->Position();
    EXPECT_LT(glm::distance(Staff().GetStaffPosition(1), desk), 0.01f);
    // Without the clerk there is no speed to give, and -1 says so.
    EXPECT_EQ(Staff().GetAccelerateTakeNum(20, kClerk, 2), -1);
    const float mood = Staff().GetMoodValue();

    // Opened only so that the hire can be seen to close it.
    Do("show OpinionCollection");
    StaffMgr::Instance().UpgradeStaff(kClerk);
    const Handle<WorldSkeleton> figure = The<Reception>(kClerk).sas[0];
    // The cloud covers the newcomer at first: the figure is still off after 1.1 seconds and on by
    // 1.3.
    Wait(1.1);
    EXPECT_FALSE(figure->IsLive());
    EXPECT_FALSE(UIMgr::IsShowing("OpinionCollection"));
    Wait(0.2);
    EXPECT_TRUE(figure->IsLive());
    // The first clerk stood at the middle of the desk and has moved over, so that the two are now
    // one unit apart.
    EXPECT_NEAR(glm::distance(Staff().GetStaffPosition(1), Staff().GetStaffPosition(kClerk)), 1, 0.01);

    // Only the greeter lifts the mood, and a long enough queue always hurries the clerk.
    EXPECT_EQ(Staff().GetMoodValue(), mood);
    EXPECT_FLOAT_EQ(Staff().GetAccelerateTakeNum(10, kClerk, 2), 0.15f);
    StaffMgr::Instance().UpgradeStaff(1);
    EXPECT_GT(Staff().GetMoodValue(), mood);

    // The event plays the work clip once, and the figure must fall back to breath with no further
    // call.
    Events().TriggerEvent(EventKey::ReceptionWork);
    EXPECT_EQ(figure->CurrentClip(), "work");
    WaitUntil([&] { return figure->CurrentClip() == "breath"; });
}

// The clerks stand behind a low desk, and a player takes them for the reception as much as the desk. Their box keeps
// to them, so that what is drawn beside and behind them keeps its own taps.
TEST_F(ServiceTest, ATapOnAClerkAtTheDeskOpensTheReception) {
    // In the desk's own axes the clerks stand at z 0.75, from x -0.1 to 0.9, with the desk before them. The camera is
    // orthographic, so what a tap on a point reaches is the same at every zoom.
    const auto on = [](int id, Vec3 local) {
        // Returns a function, not a point: the table of neighbours is filled before either chapter
        // is opened, and the build has to be looked up in the chapter then on show.
        return [=] {
            const economy::BuildRef build = economy::BuildMgr::GetBuildInfo(id);
            return scene::LocalCommonUtil::GetBuildBoxTfByType(build->type, build->pos - 1)->ToWorld(local);
        };
    };
    const auto desk = [&](Vec3 local) { return on(config::APPConst::zdtId, local); };
    // Something close to the clerks that must keep its own taps. An empty panel means that a tap
    // there opens nothing, and the player stays in the main UI.
    struct Neighbour {
        int chapter;
        std::string_view what, panel;
        std::function<Vec3()> point;
    };
    const Vec3 behind{0.85f, 0, 2.5f}, beside{2.6f, 0, 1.45f};
    const Neighbour neighbours[] = {
        {1, "the vegetable bed behind the clerks", "", desk(behind)},
        {1, "the floor beside them", "", desk(beside)},
        {2, "the dining deck behind the clerks", "RepastPanel", desk(behind)},
        {2, "the floor beside them", "", desk(beside)},
        {1, "the publicity board", "PublicizePanel", [] { return Find("PublicityBox")->Position() + Vec3(0, 1, 0); }},
        {2, "the publicity board", "PublicizePanel", [] { return Find("PublicityBox")->Position() + Vec3(0, 1, 0); }},
        {1, "the tray line", "BuffetPanel", on(config::APPConst::tmId, {0, 0.6f, 0})},
        {2, "the tray line", "BuffetPanel", on(config::APPConst::tmId, {0, 0.6f, 0})},
    };
    const auto tapOn = [&](Vec3 point) {
        // The point has to be on screen before it can be tapped. Input is blocked during the move,
        // so the tap must wait until no block is held.
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{point, 0.1f});
        Wait(0.3);
        WaitUntil([] { return !InputBlock::IsAnyHeld(); });
        // A bubble over the point could take the tap meant for what lies behind it.
        scene::UIBBNode::Instance().RecycleAllBB();
        Player().TapAt(Vec2(Camera::Main()->WorldToScreen(point)));
        Wait(0.3);
    };
    // The panel from one tap must be gone before the next, or it would cover the point and spoil
    // the next check.
    const auto closeAll = [&] {
        UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
        UIPanelManager::Instance().HideUIByUILevel(UILevel::Dialog);
        Wait(1);
    };

    const auto expectTheReceptionOn = [&](int id) {
        // Several heights on the same figure, because the clerk's box has to answer over the body
        // and not just at the feet.
        for (const float height : {0.4f, 1.1f, 1.4f}) {
            tapOn(Staff().GetStaffPosition(id) + Vec3(0, height, 0));
            EXPECT_TRUE(UIMgr::IsShowing("ReceptionPanel")) << id << " " << height;
            closeAll();
        }
    };

    for (const int chapter : {1, 2}) {
        SCOPED_TRACE(chapter);
        Open(drive::Built::New, chapter);
        // Keeps customers from standing in front of the tapped points.
        KeepCustomersOut();
        // Alone, the clerk stands in the middle.
        expectTheReceptionOn(1);
        Hire(kClerk);
        // The hire has moved the first clerk, so both are tapped where they stand now.
        for (const int id : {1, kClerk}) expectTheReceptionOn(id);
        for (const Neighbour& neighbour : neighbours) {
            if (neighbour.chapter != chapter) continue;
            tapOn(neighbour.point());
            EXPECT_FALSE(UIMgr::IsShowing("ReceptionPanel")) << neighbour.what;
            if (neighbour.panel.empty()) {
                EXPECT_TRUE(UIPanelManager::Instance().IsInMainUI()) << neighbour.what;
            } else {
                EXPECT_TRUE(UIMgr::IsShowing(neighbour.panel)) << neighbour.what;
            }
            closeAll();
        }
    }
}

TEST_F(ServiceTest, TipsStopAtTheLimitAndSurviveARestart) {
    // Nobody is there to take this tip, so it must not turn up later: the first amount held below
    // is 40, not 80.
    Events().TriggerEvent(EventKey::ChargeFee, kWaiter);
    Hire(kWaiter);
    The<Waiter>(kWaiter).InitStaffSkill({40, 100});
    // Each fee brings 40 and the waiter holds 100 at most: 40, 80, then 120 cut to 100, where it
    // stays.
    for (const int held : {40, 80, 100, 100}) {
        Events().TriggerEvent(EventKey::ChargeFee, kWaiter);
        EXPECT_EQ(The<Waiter>(kWaiter).gold->GoldNum(), held);
    }

    Restart();
    const BigInteger before = economy::Wallet().GetItemNum(economy::CurrencyType::Coin);
    // The 100 held before the restart is paid into the wallet in full. The stored value then drops
    // to 0, so the same tips can't be collected again.
    The<Waiter>(kWaiter).gold->GainGold(1);
    EXPECT_EQ(economy::Wallet().GetItemNum(economy::CurrencyType::Coin), before + 100);
    EXPECT_EQ(StaffController::GetDicValue(kWaiter), 0);
}

TEST_F(ServiceTest, TheBartenderPoursAtMostEveryTwoSeconds) {
    EXPECT_EQ(Staff().GetAccelerateTakeMealInBar(kBartender), 0);
    Hire(kBartender);
    const Handle<WorldSkeleton> figure = The<Waiter>(kBartender).sas[0];
    // The clip's time tells a fresh pour from one that has been playing for a while.
    const auto hasJustPoured = [&] { return figure->CurrentClip() == "job" && figure->ClipTime() < 0.25f; };

    EXPECT_FLOAT_EQ(Staff().GetAccelerateTakeMealInBar(kBartender), 0.05f);
    Wait(0.1);
    EXPECT_TRUE(hasJustPoured());
    Wait(0.9);
    // This call comes 1 second after the first, too early for another pour. It is put off and not
    // lost: nothing new has begun at 1.1 seconds, but a pour has just started at 3.1.
    Staff().GetAccelerateTakeMealInBar(kBartender);
    Wait(0.1);
    EXPECT_FALSE(hasJustPoured());
    Wait(2);
    EXPECT_TRUE(hasJustPoured());
}

TEST_F(ServiceTest, TheUsherWavesToThoseWhoLeave) {
    Open();
    Hire(kUsher);
    const StaffBehaviour& usher = The<StaffBehaviour>(kUsher);
    // The wait ends on the frame in which the usher starts, so whoever is being waved to is still
    // leaving and within reach.
    WaitUntil([&] { return usher.Activity() == "work"; }, 400);
    EXPECT_TRUE(std::ranges::any_of(customers::CustomerMgr::Instance->unlockNCs, [&](const auto& customer) {
        return customer->curState == customers::NCSuatus::Leave &&
               glm::distance(customer->Position(), usher.Position()) < 3.5f;
    }));
}

}  // namespace
}  // namespace staff
