/*
 * Brings the game up when the manager object wakes, and starts the first chapter entry in OnStart.
 * OnWake runs Init under a catch, so a step that throws skips the rest and leaves its text in
 * startUpError, which OnStart checks before doing anything. Init goes from the SDK through assets,
 * tables and the player's record to the ranking's robot names, so a step can count on those before
 * it.
 */
#include "framework/startup/game_mgr.h"

#include "config/json_data_loader_mgr.h"
#include "devtools/components.h"
#include "devtools/panels/debug_tools.h"
#include "engine/assets/library.h"
#include "engine/platform/device.h"
#include "engine/platform/unbiased_clock.h"
#include "engine/world/template.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/auto_mach_canvas_scaler.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/save_mgr.h"
#include "framework/startup/globe_function.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "services/bridges/third_party_sdk_mgr.h"

namespace framework {

std::int64_t GameMgr::CurrentDateTime() {
    return TotalSeconds(TimeHelp::GetNowTime());
}

// Halves go to the even second, so 10.5 gives 10 and 11.5 gives 12, and a date before 1970 gives a
// negative count.
std::int64_t GameMgr::TotalSeconds(DateTime date) {
    return RoundHalfEven<std::int64_t>(date.SecondsSince(DateTime::Epoch()));
}

void GameMgr::LoadDebugPanel() {
    const Handle<Node> overlay = Instantiate(LoadAsset<Template>("builtin/DeBugCanvas"));
    overlay->MakePersistent();
    overlay->SetAsLastSibling();
    overlay->Get<devtools::DebugTools>()->Init();
}

void GameMgr::OnWake() {
    try {
        UnbiasedClock::Start();
        Init();
    } catch (const std::exception& error) {
        startUpError = error.what();
    }
}

void GameMgr::OnStart() {
    if (!startUpError.empty()) return;
    // Read here and not on waking, as GameRoots clears the flag only after the manager has been
    // made.
    if (entersChapter) SceneChangeMgr::Instance().EnterLoadIng(-1);
    UIMgr::Init();
    if (Device::IsDeveloper()) devtools::LoadDeveloperTools();
    if (entersChapter) GlobeFunction::Instance().WatchForIdling();
}

void GameMgr::Init() {
    node->MakePersistent();
    InitEnvironment();
    services::ThirdPartySdkMgr::Instance().InitSDK();
    InitGame();
    InitData();
}

void GameMgr::InitEnvironment() {
    SetLogEnabled(Device::IsDeveloper());
    // Takes the place of the header's EditorMode, and has to be set before InitGame, which passes
    // it to both loaders.
    LoadMode = AssetLoadMode::AssetBundleMode;
}

void GameMgr::InitGame() {
    AssetMgr::Instance().Init(LoadMode);
    config::JsonDataLoaderMgr::Instance().LoadGameData(LoadMode);
    PlayerDataMgr::InitPlayerData();
    LanguageMgr::InitLanguage();
    AutoMachCanvasScaler::Instance().Init();
    MusicMgr::Instance().Init();
    SaveMgr::Instance().Init();
}

void GameMgr::InitData() {
    screens::RobotDataMgr::Instance().InitRobotNameList();
}

}  // namespace framework
