#include "economy/wallet/item_props_manager.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/camera.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/camera/camera_moves.h"
#include "staff/service/reception.h"
#include "staff/service/waiter.h"
#include "staff/staff_test.h"

namespace staff {
namespace {

using ServiceTest = StaffTest;

TEST_F(ServiceTest, AHireAppearsOutOfACloudAndMakesRoomAtTheDesk) {
    const Vec3 desk = Staff().receptionPos->Position();
    EXPECT_LT(glm::distance(Staff().GetStaffPosition(1), desk), 0.01f);
    EXPECT_EQ(Staff().GetAccelerateTakeNum(20, kClerk, 2), -1);
    const float mood = Staff().GetMoodValue();

    Do("show OpinionCollection");
    StaffMgr::Instance().UpgradeStaff(kClerk);
    const Handle<WorldSkeleton> figure = The<Reception>(kClerk).sas[0];
    Wait(1.1);
    EXPECT_FALSE(figure->IsLive());
    EXPECT_FALSE(UIMgr::IsShowing("OpinionCollection"));
    Wait(0.2);
    EXPECT_TRUE(figure->IsLive());
    EXPECT_NEAR(glm::distance(Staff().GetStaffPosition(1), Staff().GetStaffPosition(kClerk)), 1, 0.01);

    // Only the greeter lifts the mood, and a long enough queue always hurries the clerk.
    EXPECT_EQ(Staff().GetMoodValue(), mood);
    EXPECT_FLOAT_EQ(Staff().GetAccelerateTakeNum(10, kClerk, 2), 0.15f);
    StaffMgr::Instance().UpgradeStaff(1);
    EXPECT_GT(Staff().GetMoodValue(), mood);

    Events().TriggerEvent(EventKey::ReceptionWork);
    EXPECT_EQ(figure->CurrentClip(), "work");
    WaitUntil([&] { return figure->CurrentClip() == "breath"; });
}

// The clerks stand behind a low desk, and a player takes them for the reception as much as the desk.
TEST_F(ServiceTest, ATapOnAClerkAtTheDeskOpensTheReception) {
    for (const int chapter : {1, 2}) {
        Open(drive::Built::New, chapter);
        KeepCustomersOut();
        Hire(kClerk);
        for (const int id : {1, kClerk}) {
            const Vec3 foot = Staff().GetStaffPosition(id);
            Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{foot, 0.1f});
            Wait(0.3);
            WaitUntil([] { return !InputBlock::IsAnyHeld(); });
            for (const float height : {0.4f, 1.1f, 1.4f}) {
                scene::UIBBNode::Instance().RecycleAllBB();
                Player().TapAt(Vec2(Camera::Main()->WorldToScreen(foot + Vec3(0, height, 0))));
                Wait(0.3);
                EXPECT_TRUE(UIMgr::IsShowing("ReceptionPanel")) << chapter << " " << id << " " << height;
                UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
                Wait(1);
            }
        }
    }
}

TEST_F(ServiceTest, TipsStopAtTheLimitAndSurviveARestart) {
    Events().TriggerEvent(EventKey::ChargeFee, kWaiter);
    Hire(kWaiter);
    The<Waiter>(kWaiter).InitStaffSkill({40, 100});
    for (const int held : {40, 80, 100, 100}) {
        Events().TriggerEvent(EventKey::ChargeFee, kWaiter);
        EXPECT_EQ(The<Waiter>(kWaiter).gold->GoldNum(), held);
    }

    Restart();
    const BigInteger before = economy::Wallet().GetItemNum(economy::CurrencyType::Coin);
    The<Waiter>(kWaiter).gold->GainGold(1);
    EXPECT_EQ(economy::Wallet().GetItemNum(economy::CurrencyType::Coin), before + 100);
    EXPECT_EQ(StaffController::GetDicValue(kWaiter), 0);
}

TEST_F(ServiceTest, TheBartenderPoursAtMostEveryTwoSeconds) {
    EXPECT_EQ(Staff().GetAccelerateTakeMealInBar(kBartender), 0);
    Hire(kBartender);
    const Handle<WorldSkeleton> figure = The<Waiter>(kBartender).sas[0];
    const auto hasJustPoured = [&] { return figure->CurrentClip() == "job" && figure->ClipTime() < 0.25f; };

    EXPECT_FLOAT_EQ(Staff().GetAccelerateTakeMealInBar(kBartender), 0.05f);
    Wait(0.1);
    EXPECT_TRUE(hasJustPoured());
    Wait(0.9);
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
    WaitUntil([&] { return usher.Activity() == "work"; }, 400);
    EXPECT_TRUE(std::ranges::any_of(customers::CustomerMgr::Instance->unlockNCs, [&](const auto& customer) {
        return customer->curState == customers::NCSuatus::Leave &&
               glm::distance(customer->Position(), usher.Position()) < 3.5f;
    }));
}

}  // namespace
}  // namespace staff
