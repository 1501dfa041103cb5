// A fixture for the facility panels: a restaurant, a wallet that the test sets, and taps that go through the scene.
#pragma once

#include "drive/head_start.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "framework/base/event_manager.h"
#include "framework/panels/mask_panel.h"
#include "framework/widgets/button_extend.h"
#include "scene/camera/camera_moves.h"
#include "support/restaurant_test.h"

namespace drive {

class FacilityTest : public RestaurantTest {
protected:
    static constexpr std::int64_t kFortune = 1'000'000'000'000;

    static BigInteger Balance(int item = economy::CurrencyType::Coin) { return economy::Wallet().GetItemNum(item); }
    static void SetBalance(const BigInteger& amount, int item = economy::CurrencyType::Coin) {
        economy::Wallet().AddItem(item, amount - Balance(item));
    }
    static economy::BuildRef ItemOf(int areaId, int index) {
        return economy::BuildUpgradeMgr::GetOrderBuilds(areaId).at(index);
    }

    /// The node of this name, at any depth, in the panel that was last opened.
    Handle<Node> Widget(std::string_view name) const { return UIMgr::GetUI(panel)->node->FindDeep(name); }
    std::string TextOf(std::string_view name) const { return Widget(name)->Get<Text>()->GetText(); }
    bool Shows(std::string_view name) const { return Widget(name)->IsActiveInTree(); }
    bool LooksReady(std::string_view button) const { return Widget(button)->Get<ButtonExtend>()->CanInteractable(); }
    void Press(std::string_view name) { Tap(Widget(name)->Path()); }
    void Hold(std::string_view name, double seconds) { Player().Hold(Widget(name)->Path(), seconds); }

    void OpenArea(int areaId) {
        economy::BuildAreaMgr& areas = economy::BuildAreaMgr::Instance();
        if (areas.GetIsUnLockAreaById(areaId)) return;
        areas.TriggerUnlockArea(economy::BuildAreaMgr::kArea, areaId);
        Wait(3);
    }

    /// Looks at the build and taps it, which must open this panel.
    void TapBuild(const BuildDataModel& build, std::string expectedPanel) {
        const Vec3 foot = economy::BuildUpgradeMgr::GetPositionById(build);
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{foot, 0.1f});
        Wait(0.3);
        WaitUntil([] { return !InputBlock::IsAnyHeld(); });
        Player().TapAt(Vec2(Camera::Main()->WorldToScreen(foot + Vec3(0, 0.3f, 0))));
        panel = std::move(expectedPanel);
        WaitUntil([this] { return UIMgr::IsShowing(panel); }, 1);
        Wait(0.3);
    }

    /// With the driver's typical payload.
    void Open(std::string name) {
        panel = std::move(name);
        Do("show " + panel);
        Wait(0.3);
    }

    void Restart() {
        Start();
        WaitUntil([] { return Scenes().Current().starts_with("Main") && !UIMgr::IsShowing("LoadingPanel"); });
    }

    std::string panel;
};

/// With the stall that the tutorial gives, and no tutorial after a restart either.
class StallTest : public FacilityTest {
protected:
    static constexpr int kHotDogs = 12013;

    StallTest() {
        SkipTutorial();
        Wait(4);
    }

    static economy::BuildRef Build(int id) { return economy::BuildMgr::GetUserBuildDataById(id); }
};

}  // namespace drive
