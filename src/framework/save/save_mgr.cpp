#include "framework/save/save_mgr.h"

#include "config/app_const.h"
#include "config/tables/offers.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/save_file_by_thread.h"
#include "framework/save/save_paths.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offline/off_line_panel.h"

namespace framework {

namespace {
constexpr float kSavePeriod = 60;
// Offset so that a backup never falls in the same frame as a save.
constexpr float kFirstBackup = 140, kBackupPeriod = 180;
constexpr float kOfflineCheckDelay = 0.1f;
// A full disk may be cleared in a moment; telling the player more than once a minute would only nag.
constexpr float kWriteCheckPeriod = 1, kRetryDelay = 10, kWarningPeriod = 60;
/// "The game could not be saved…"
constexpr std::array kSaveFailedText{1, 47};
constexpr int kOfflineRow = 1;
}  // namespace

void SaveMgr::OnWake() {
    offlineTime = config::AppConst().OfflineTimeColseGame;
    // Not OnQuit: this must come after every component has put its last state into the record.
    GetWorld().onQuit.Add(this, &SaveMgr::SaveOnQuit);
}

void SaveMgr::OnStart() {
    LogInfo("开始游戏");
    Every(kSavePeriod, kSavePeriod, [this] { AutoSaveGameData(); });
    Every(kFirstBackup, kBackupPeriod, [this] { SaveBackGameData(); });
    Every(kWriteCheckPeriod, kWriteCheckPeriod, [this] { WatchWrites(); });
}

void SaveMgr::WatchWrites() {
    const std::uint64_t failures = SaveFileByThread::FailedWrites();
    if (failures == seenFailures) return;
    seenFailures = failures;
    if (!retry.IsRunning()) retry = After(kRetryDelay, [this] { RetryFailedWrites(); });
    if (Time::Now() - lastWarning < kWarningPeriod || !UIPanelManager::Existing()) return;
    lastWarning = Time::Now();
    TipCommonTool::Instance().ShowTip(kSaveFailedText);
}

void SaveMgr::RetryFailedWrites() {
    for (const auto& file : SaveFileByThread::FailingFiles()) {
        file == AB_ResFilePath::PlayerBackUpDataSavePath() ? PlayerDataMgr::SaveBackUpdate()
                                                           : PlayerDataMgr::SaveData(false);
    }
}

void SaveMgr::OnFocus(bool focus) {
    if (isOpenLog) LogError(Format("focus {0}", focus));
    if (focus) return DelayShowOfflinePanel();
    PlayerDataMgr::SaveData(true);
    // A game in the background may be killed before it comes back: its last save must be on disk by then.
    SaveFileByThread::Drain();
}

void SaveMgr::SaveOnQuit() {
    // A game that is closed while minimised was left when it lost focus, and keeps that stamp.
    PlayerDataMgr::SaveData(GetWorld().IsFocused());
    SaveFileByThread::Drain();
    unsavedAtQuit = std::ranges::count(SaveFileByThread::FailingFiles(), AB_ResFilePath::PlayerMainDataSavePath()) > 0;
}

void SaveMgr::AutoSaveGameData() {
    PlayerDataMgr::SaveData(false);
}

void SaveMgr::SaveBackGameData() {
    PlayerDataMgr::SaveBackUpdate();
}

void SaveMgr::DelayShowOfflinePanel() {
    if (isOpenLog) LogInfo("ShowOfflinePanel 1");
    After(kOfflineCheckDelay, [this] { ShowOfflinePanel(); });
}

void SaveMgr::ShowOfflinePanel() {
    CaculeteOfflineTime(GetPlayerOfflineSceonds() / 60);
}

void SaveMgr::ShowOfflinePanel(int offline) {
    CaculeteOfflineTime(offline);
}

int SaveMgr::GetPlayerOfflineSceonds() {
    const DateTime now = TimeHelp::GetNowTime();
    DateTime& stamp = PlayerDataMgr::Record().playerOfflineTime;
    stamp = std::min(stamp, now);
    const int seconds = TimeHelp::DiffSecondByTwoDateTime(now, stamp, std::numeric_limits<int>::max());
    LogInfo(Format("离线时间:{0}", seconds));
    return seconds;
}

void SaveMgr::OfferDeferredMinutes() {
    if (deferredMinutes > 0) CaculeteOfflineTime(std::exchange(deferredMinutes, 0));
}

std::optional<int> SaveMgr::CaculeteOfflineTime(int offline) {
    PlayerData& record = PlayerDataMgr::Record();
    const auto& tutorial = screens::GuideMgr::Instance();
    if (SceneChangeMgr::Instance().isLoading || !tutorial.IsEndGuide() || record.offIncomeTag) return std::nullopt;
    if (isOpenLog) LogInfo(Format("ShowOfflinePanel2 {0} {1} {2}", offline, offlineTime, !tutorial.isGuideIng));

    const bool hasScreens = static_cast<bool>(UIPanelManager::Existing());
    if (hasScreens && UIMgr::IsShowing<services::OffLinePanel>()) {
        deferredMinutes += std::max(offline, 0);
        return std::nullopt;
    }

    std::optional<int> offered;
    if (offline >= offlineTime) {
        offered = std::min(offline, config::OffLineMan_DataBase::GetPropertyByID(kOfflineRow)->Time[1]);
    }
    if (offered && hasScreens) UIMgr::ShowPanel<services::OffLinePanel>(services::OffLinePanelData{.minute = *offered});
    offlineTime = config::AppConst().OfflineTimeInBackGround;
    record.playerOfflineTime = TimeHelp::GetNowTime();
    return offered;
}

}  // namespace framework
