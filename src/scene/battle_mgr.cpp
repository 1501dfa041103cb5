#include "scene/battle_mgr.h"

#include "config/app_const.h"
#include "devtools/m_debug_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/effects/build_trans_effect.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "framework/audio/music_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/rating/praise_guide_mgr.h"

namespace scene {
namespace {

constexpr int kBeatsPerMinute = 60;

/// A hundredth of the screen's diagonal, in whole pixels.
float MostTapTravel() {
    return std::floor(glm::length(Screen::Size()) / 100);
}

bool CheckGuiRaycastObjects() {
    // A bubble that goes away when it is tapped is no longer there at the release.
    if (devtools::Switches().UIOnClickTag && Pointer::BeganOnInterface()) return true;
    const Handle<Node> hit = Pointer::HitUnderThePress(Input::PointerPosition());
    // Without the first test, a developer chasing taps that go through wants to see what was hit.
    if (hit && !devtools::Switches().UIOnClickTag) LogInfo(fmt::format("点到的ui2名字 == {0} {1}", 0, hit->name));
    return static_cast<bool>(hit);
}

/// True when the tap should click. An area answers without the click, and doesn't keep the tap from what else is
/// there.
bool Tap(Vec2 point) {
    if (OnClickBuild(point)) return true;
    OnClickAreaBuild(point);
    return PublicizePanelClick(point) || OnClickSuggestBox(point) || RayCastObject(point);
}

}  // namespace

void BattleMgr::OnStart() {
    minuteLimit = config::AppConst().RobotGainRoseTimeLimit;
}

void BattleMgr::OnUpdate() {
    if (!HandlePointer()) return;
    economy::BuildTransEffect::Instance().UpdateSEffect();
    economy::BuildEffectUtils::Instance().UpdateSEffect();
    economy::BuildSkeletonAniEffectUtils::Instance().UpdateSEffect();

    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    Beat();
}

bool BattleMgr::HandlePointer() {
    if (!Input::PointerPressed() && !Input::PointerReleased()) return true;
    const Vec2 point = Input::PointerPosition();
    const bool isClear = UIPanelManager::Instance().IsClearUnderThePress();
    const bool inTutorial = screens::GuideMgr::Instance().isGuideIng;

    if (Input::PointerPressed()) {
        pressIgnored = !isClear;
        if (pressIgnored) return true;
        lastMouPos = point;
        mouseMoveDistance = MostTapTravel();
        ShowDjEffect();
        if (CheckGuiRaycastObjects()) return false;
        if (inTutorial && !OnClickBuild(point)) OnClickAreaBuild(point);
        return true;
    }

    if (CheckGuiRaycastObjects()) return false;
    const bool isTap = isClear && !pressIgnored && !inTutorial && glm::distance(lastMouPos, point) <= mouseMoveDistance;
    if (isTap && Tap(point)) ClickGameObjectAuidoEffect();
    return true;
}

void BattleMgr::ShowDjEffect() {
    // Opened again should something have closed it since.
    if (!screenHandlePanel || !UIMgr::IsShowing<ScreenHandlePanel>()) {
        screenHandlePanel = UIMgr::OpenUIAndReturnThis<ScreenHandlePanel>();
    }
    screenHandlePanel->Ripple();
}

void BattleMgr::ClickGameObjectAuidoEffect() {
    PlaySound("d_click");
}

void BattleMgr::Beat() {
    Events().TriggerEvent(EventKey::MissionKillUpdate);
    if (!devtools::Switches().DebugTab) Events().TriggerEvent(EventKey::CommonEvent);
    economy::LoveMapAttribute::Instance().ClearBuff();
    if (++perMin < kBeatsPerMinute) return;
    perMin = 0;
    CountMinute();
}

void BattleMgr::CountMinute() {
    services::PraiseGuideMgr::Instance().AddOnlineTimeLength();
    screens::RobotDataMgr::Instance().CountOnlineMinute(minuteLimit);
}

}  // namespace scene
