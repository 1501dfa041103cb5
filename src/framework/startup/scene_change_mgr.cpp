/*
 * Moves the managers and the player's record into a chapter, be it a new one or the saved one at
 * start-up. Both public entries go through Enter, which tears the old chapter down on a change,
 * readies builds and customers, shows the loading panel and then sets up the remaining managers.
 * Once the scene is in, the panel calls ChangeScene to show the main panels and work out the
 * offline time. isLoading keeps a second change out meanwhile, and isResetData tells ChangeScene
 * which kind of entry it is finishing.
 */
#include "framework/startup/scene_change_mgr.h"
#include "activities/couples/love_data_mgr.h"

#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/world/scenes.h"
#include "framework/assets/pool_mgr.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/save_mgr.h"
#include "framework/startup/game_mgr.h"
#include "framework/startup/loading_panel.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/carmer_mgr.h"
#include "scene/props/cola_machine.h"
#include "scene/rewards/scene_ui_node.h"
#include "scene/speech/bubble_panel.h"
#include "screens/main/bars/main_panel.h"
#include "screens/main/bars/top_ui_panel.h"
#include "screens/main/missions/mission_mgr.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_node.h"
#include "services/rating/praise_guide_mgr.h"
#include "staff/cleaning/chair_rubbish_mgr.h"
#include "staff/staff_controller.h"
#include "staff/staff_mgr.h"

namespace framework {

using namespace economy;
namespace CustomerLogic = customers::CustomerLogic;

void SceneChangeMgr::EnterLoadIng(int chatperId) {
    Enter(chatperId, true);
}

void SceneChangeMgr::EnterWithoutScene(int chatperId) {
    Enter(chatperId, false);
    // No loading panel will call ChangeScene after this kind of entry, so the flag that Enter
    // raised is lowered at once.
    isLoading = false;
}

void SceneChangeMgr::Enter(int chapter, bool withScene) {
    const int current = PlayerDataMgr::Record().curChapterID;
    // The -1 of start-up passes the check below, which is for changes alone: with chapter 1
    // current, 2 goes through, while 0, 1 and 3 return with nothing touched.
    const bool isChange = chapter != -1;
    // A second entry during the first would leave the managers in one chapter and the scene in the other.
    if (isChange && (isLoading || chapter == current || chapter < minChapterNum || chapter > maxChapterNum)) return;
    if (!isChange) {
        // The wallet gets the -1 itself; the saved chapter's number replaces it only for the steps
        // after this.
        Wallet().ChangeChapter(chapter);
        chapter = current;
    }
    isResetData = isChange;
    isLoading = true;

    if (isChange) TearDown(chapter);
    if (isChange && withScene) Scenes().Switch("Loading");
    InitChapterData(chapter);
    if (withScene) UIMgr::ShowPanel<LoadingPanel>(LoadingPanelData{.chapter = chapter, .isChangeChapter = isChange});
    isChange ? ResetData(chapter) : InitStartUpData(chapter);
}

void SceneChangeMgr::TearDown(int chapter) {
    BuildAreaMgr::Instance().InitData(chapter);
    if (customers::CustomerMgr::Instance) customers::CustomerMgr::Instance->StopVisits();
    // The old scene runs to the end of this frame, by when the record is the next chapter's.
    if (staff::StaffController::Instance) staff::StaffController::Instance->node->SetActive(false);
    if (scene::ColaMachine::instance) scene::ColaMachine::instance->SetEnabled(false);
    // The manager's node is persistent, so its routines would otherwise run on into the next
    // chapter.
    GameMgr::Instance().StopAllRoutines();
    if (services::AdSpotNode::instance) services::AdSpotNode::instance->HideAllItem();
    UIPanelManager::Instance().HideAllUI(UIPanelManager::Names{"LoadingPanel"});
    scene::UIBBNode::Instance().RecycleAllBB();
    PoolMgr::Instance().DespawnAll();
    scene::SceneUINode::Instance().Clear();
    Events().TriggerEvent(EventKey::RecycleAllCBBData);
    CompleteAllTweens();
    // Last, since a tween may block touches as it completes.
    InputBlock::ReleaseAll();
    BuildEffectUtils::Instance().CanclBuildEff();
}

void SceneChangeMgr::InitChapterData(int chapter) {
    BuildMgr::InitData(chapter);
    CustomerLogic::InitData(chapter);
}

void SceneChangeMgr::InitStartUpData(int chapter) {
    Facilities().Init();
    BuildMgr::InitOtherData();
    screens::MissionMgr::Instance().RegiestEvent();
    Wallet().InitPower(chapter);
    CustomerLogic::UpdateUnlockData();
    activities::LoveDataMgr::Instance().Init();
}

void SceneChangeMgr::ResetData(int chatperId) {
    PlayerData& record = PlayerDataMgr::Record();
    // Saved while curChapterID still names the chapter being left; the offline time read back
    // further down is asked for once it names the new one.
    record.SaveOfflineTime();
    Wallet().ChangeChapter(chatperId);
    // From here on, whatever reads the current chapter from the record gets the new one, so this
    // comes before the managers below are set up.
    record.curChapterID = chatperId;
    BuildUpgradeMgr::Instance().Init();
    Facilities().Init();
    staff::StaffMgr::Instance().Init();
    staff::ChairRubbishMgr::Instance().ClearData();
    CustomerLogic::ResetCnFlow(false);
    record.playerOfflineTime = record.GetCurChapterOfflineTime();
    BuildMgr::InitOtherData();
    screens::MissionMgr::Instance().Init();
    services::AdSpotMgr::Instance().Init();
    Wallet().InitPower(chatperId);
    CustomerLogic::UpdateUnlockData();
    activities::LoveDataMgr::Instance().Init();
    // Raised last, so that listeners find the managers above already set up for the new chapter.
    Events().TriggerEvent(EventKey::ChapterChange);
}

// Gathers each template path once, staff first and then customers, for LoadAhead to read. Staff at
// level 0 and empty paths are left out, so the paths a, empty, a, b give a and b.
std::vector<std::string> SceneChangeMgr::TemplatesMadeOnEntry() const {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    // The staff are only known here once something has asked for them.
    if (const auto* roster = FindService<staff::StaffMgr>()) {
        for (const auto& member : roster->GetStaffList(staff::Role::kAny)) {
            if (member->level > 0) add(member->data->Path);
        }
    }
    for (const customers::CustomerModelPtr& kind : CustomerLogic::unlockNewCNs()) add(kind->cnTab->Path);
    return names;
}

// LoadingPanel calls this once the scene is in, under a guard, so that a failure part-way still
// lets the screen close.
void SceneChangeMgr::ChangeScene(int chapterID) {
    const int chapter = PlayerDataMgr::ResolveChapter(chapterID);
    services::AdEventMgr::Instance().ResetData();
    scene::CarmerMgr::Instance().ClearMainCamera();
    UIMgr::ShowPanel<screens::MainPanel>();
    UIMgr::ShowPanel<scene::BubblePanel>();
    UIMgr::ShowPanel<screens::TopUIPanel>();
    devtools::ComLog("{}", chapter);
    isLoading = false;
    PlayerDataMgr::Record().curChapterID = chapter;
    if (services::AdSpotNode::instance) services::AdSpotNode::instance->InitData();
    // The time away is passed on in minutes, so 600 seconds go in as 10.
    SaveMgr::Instance().CaculeteOfflineTime(SaveMgr::Instance().GetPlayerOfflineSceonds() / 60);
    // A login is counted at start-up only; travelling between chapters adds none.
    if (!isResetData) services::PraiseGuideMgr::Instance().AddloginTimes();
}

}  // namespace framework
