/*
 * Makes the panel root and the manager object from built-in templates, and runs the first bar.
 * SceneLoadingFlag lets whichever scene comes first, the game's or a tool's, make the two roots
 * once. After that SceneLoadingMgr eases its bar towards the end, while GameRoots readies the
 * managers with no scene.
 */
#include "framework/startup/scene_loading_mgr.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/panels/auto_mach_canvas_scaler.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"
#include "framework/startup/scene_change_mgr.h"

namespace framework {
namespace {

Handle<Node> MakeBuiltIn(std::string_view name) {
    const Handle<Node> root = Instantiate(LoadAsset<Template>(fmt::format("builtin/{}", name)));
    root->MakePersistent();
    return root;
}

}  // namespace

void SceneLoadingFlag::CreateRoots() {
    // The flag is cleared before its object is made, and the panel root comes first because the
    // manager's set-up uses the scaler found on it.
    if (std::exchange(LoadedUIRoot, false)) MakeBuiltIn("UIRoot")->Get<AutoMachCanvasScaler>()->Init();
    if (std::exchange(LoadedGameMgr, false)) MakeBuiltIn("Manager");
}

void SceneLoadingParm::Bind(Fields& fields) {
    BIND(LoadFillImage, ParticTrans);
}

void SceneLoadingMgr::Bind(Fields& fields) {
    BIND(sceneLoadingParm, distance);
}

void SceneLoadingMgr::OnWake() {
    SceneLoadingFlag::Instance().CreateRoots();
    if (!PlayerDataMgr::g_playerData) return;
    m_isGameInit = true;
    StartLoad(PlayerDataMgr::Record().curChapterID);
}

void SceneLoadingMgr::StartLoad(int targetIndex) {
    m_targetLoadIndex = targetIndex;
    m_startLoad = true;
    curLoadedValue = 0;
}

void SceneLoadingMgr::OnUpdate() {
    if (!m_startLoad) return;
    const float rate = curLoadedValue < 30 ? 0.5f : curLoadedValue < 90 ? 1 : 2;
    // The bar covers a share of what is left: with a step of 0.02 it would move by 1 at 50 and by
    // 0.2 at 95.
    curLoadedValue = Lerp(curLoadedValue, 100.f, Time::kFixedStep * rate);
    // The easing slows as it nears 100, so the last hundredth is jumped.
    if (curLoadedValue >= 99.99f && m_isGameInit) {
        curLoadedValue = 100;
        m_startLoad = false;
    }
    const Handle<Node> particle = sceneLoadingParm->ParticTrans;
    sceneLoadingParm->LoadFillImage->SetFill(curLoadedValue / 100);
    particle->SetAnchoredPosition({distance * curLoadedValue / 100, particle->AnchoredPosition().y});
}

void GameRoots::OnWake() {
    if (!SceneLoadingFlag::Instance().LoadedGameMgr) return;
    SceneLoadingFlag::Instance().CreateRoots();
    GameMgr::Instance().entersChapter = false;
    if (GameMgr::Instance().startUpError.empty()) SceneChangeMgr::Instance().EnterWithoutScene();
}

}  // namespace framework
