/*
 * Counts minutes played and launches in the save, and uses them to decide whether a success may
 * lead to the rating panel. ShowPraiseGuidePanel checks the saved record, then this run's flag,
 * and opens the panel through UIPanelManager after a short delay. The member hasPraised lasts for
 * the run, while the field of the same name in the record is kept with the player's data.
 */
#include "services/rating/praise_guide_mgr.h"

#include "devtools/m_debug_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "services/rating/praise_guide_panel.h"

namespace services {
namespace {

constexpr int kLeastMinutes = 30, kLeastLogins = 3, kMostRefusals = 2;
/// Long enough to enjoy the success first.
constexpr float kDelaySeconds = 3;

// A reference into the player's record, so the counters below change the record itself.
PraiseGuideData& Saved() {
    return PlayerDataMgr::Record().GetPraiseGuideData();
}

}  // namespace

void PraiseGuideMgr::ShowPraiseGuidePanel() {
    // The developer switch skips the conditions and the delay, and asks at each success.
    if (devtools::Switches().PraiseGuideTag) {
        hasPraised = true;
        return ShowPanel();
    }
    // The order matters: the flag is set only once the conditions hold, so a success that comes
    // too early doesn't use up the run's one chance.
    if (!IsShowPraiseGuidePanel() || std::exchange(hasPraised, true)) return;
    LogInfo("  出现好评引导  ");
    StartTimer(this, kDelaySeconds,
               [this] { UIPanelManager::Instance().HandleWindow(this, &PraiseGuideMgr::ShowPanel); });
}

bool PraiseGuideMgr::IsShowPraiseGuidePanel() const {
    const PraiseGuideData& saved = Saved();
    return saved.onlineTimeLength >= kLeastMinutes && saved.loginTimes >= kLeastLogins &&
           saved.refuseTimes <= kMostRefusals && !saved.hasPraised;
}

void PraiseGuideMgr::AddOnlineTimeLength() {
    LogInfo(fmt::format("在线时长：{}", ++Saved().onlineTimeLength));
}

void PraiseGuideMgr::AddloginTimes() {
    LogInfo(fmt::format("登录次数：{}", ++Saved().loginTimes));
}

void PraiseGuideMgr::ResetPrasieGuide() {
    hasPraised = false;
    // Replaces the whole record, so the fields not named here, refusals and the earlier yes among
    // them, go back to their defaults.
    const PraiseGuideData& saved = Saved() = {.onlineTimeLength = kLeastMinutes + 1, .loginTimes = kLeastLogins + 1};
    LogInfo(fmt::format("{} {} {} {} {} {}", hasPraised, saved.onlineTimeLength, saved.loginTimes,
                        saved.isFirstGetRankAward, saved.refuseTimes, saved.hasPraised));
}

void PraiseGuideMgr::ShowPanel() {
    UIMgr::ShowPanel<PraiseGuidePanel>();
}

}  // namespace services
