#include "framework/startup/scene_change_mgr.h"

#include "devtools/m_debug_mgr.h"
#include "engine/world/scenes.h"
#include "framework/assets/pool_mgr.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/save_mgr.h"
#include "framework/startup/game_mgr.h"
#include "framework/startup/loading_panel.h"

namespace framework {

void SceneChangeMgr::EnterLoadIng(int chatperId) {
    Enter(chatperId, true);
}

void SceneChangeMgr::EnterWithoutScene(int chatperId) {
    Enter(chatperId, false);
    isLoading = false;
}

void SceneChangeMgr::Enter(int chapter, bool withScene) {
    const int current = PlayerDataMgr::Record().curChapterID;
    const bool isChange = chapter != -1;
    // A second entry during the first would leave the managers in one chapter and the scene in the other.
    if (isChange && (isLoading || chapter == current || chapter < minChapterNum || chapter > maxChapterNum)) return;
    if (!isChange) chapter = current;
    isResetData = isChange;
    isLoading = true;

    if (isChange) TearDown(chapter);
    if (isChange && withScene) Scenes().Switch("Loading");
    InitChapterData(chapter);
    if (withScene) UIMgr::ShowPanel<LoadingPanel>(LoadingPanelData{.chapter = chapter, .isChangeChapter = isChange});
    isChange ? ResetData(chapter) : InitStartUpData(chapter);
}

void SceneChangeMgr::TearDown(int /*chapter*/) {
    GameMgr::Instance().StopAllRoutines();
    InputBlock::ReleaseAll();
    UIPanelManager::Instance().HideAllUI(UIPanelManager::Names{"LoadingPanel"});
    PoolMgr::Instance().DespawnAll();
    Events().TriggerEvent(EventKey::RecycleAllCBBData);
    CompleteAllTweens();
}

void SceneChangeMgr::InitChapterData(int /*chapter*/) {}

void SceneChangeMgr::InitStartUpData(int /*chapter*/) {}

void SceneChangeMgr::ResetData(int chatperId) {
    PlayerData& record = PlayerDataMgr::Record();
    record.SaveOfflineTime();
    record.curChapterID = chatperId;
    record.playerOfflineTime = record.GetCurChapterOfflineTime();
    Events().TriggerEvent(EventKey::ChapterChange);
}

void SceneChangeMgr::ChangeScene(int chapterID) {
    const int chapter = PlayerDataMgr::ResolveChapter(chapterID);
    devtools::ComLog("{}", chapter);
    isLoading = false;
    PlayerDataMgr::Record().curChapterID = chapter;
    SaveMgr::Instance().CaculeteOfflineTime(SaveMgr::Instance().GetPlayerOfflineSceonds() / 60);
}

}  // namespace framework
