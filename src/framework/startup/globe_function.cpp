/*
 * Pauses the game when no key is pressed for a set time, and tells two languages by the device's
 * own name for them. WatchForIdling sets waitTime, which turns on the count in OnUpdate. The count
 * grows only after the guide has ended, and a key press resets it and lifts the pause.
 */
#include "framework/startup/globe_function.h"

#include "config/app_const.h"
#include "devtools/m_debug_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/parse.h"
#include "engine/platform/input.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/ui_mgr.h"
#include "framework/startup/game_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "screens/main/widgets/game_pause_panel.h"
#include "services/bridges/quor_android_utils.h"

namespace framework {
namespace {

/// It may be asked for before start-up has reached the bridge.
std::string DeviceLanguageName() {
    services::QuorAndroidUtils& utils = services::QuorAndroidUtils::Instance();
    utils.Sign();
    return ToLower(utils.GetLanguage().value_or(""));
}

}  // namespace

bool GlobeFunction::IsIndiaLanguage() const {
    return DeviceLanguageName() == "hi";
}

bool GlobeFunction::IsMalaysiaLanguage() const {
    const std::string name = DeviceLanguageName();
    return name == "ms" || name == "ms_bn" || name == "ms_my";
}

void GlobeFunction::WatchForIdling() {
    waitTime = config::AppConst().GamePauseTime;
}

void GlobeFunction::OnUpdate() {
    if (waitTime <= 0) return;
    if (Input::AnyKeyPressed()) {
        idleTime = 0;
        // The time scale is put back only if the pause was on, so a key in normal play leaves the
        // scale alone.
        if (std::exchange(isGamePause, false)) Time::SetScale(1);
        return;
    }
    if (isGamePause || !screens::GuideMgr::Instance().IsEndGuide()) return;
    idleTime += Time::Delta();
    if (idleTime < static_cast<float>(waitTime)) return;
    idleTime = 0;
    // The count has started over by now, so with the tag on the next try comes a full waitTime
    // later.
    if (!devtools::Switches().OffPauseTag) Pause();
}

void GlobeFunction::Pause() {
    UIMgr::ShowPanel<screens::GamePausePanel>(screens::GamePausePanelData{.pauseTime = TimeHelp::GetNowTime()});
    Time::SetScale(0);
    isGamePause = true;
    pauseTime = GameMgr::CurrentDateTime();
}

}  // namespace framework
