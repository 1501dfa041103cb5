/*
 * Registers the component types that content may name, and brings in the developers' panels on
 * request. The two steps are separate, so the types can be known without any tool being on screen.
 */
#include "devtools/components.h"

#include "devtools/overlays/frame_rate.h"
#include "devtools/overlays/game_clock.h"
#include "devtools/overlays/model_debug.h"
#include "devtools/overlays/watch_dog.h"
#include "devtools/panels/debug_tools.h"
#include "devtools/panels/switch_on_off.h"
#include "devtools/stroller.h"
#include "devtools/test_screens/platform_tests.h"
#include "devtools/visitor/ai_logic.h"
#include "devtools/visitor/room_path_mgr.h"
#include "devtools/visitor/simple_navigate.h"
#include "engine/assets/library.h"
#include "engine/world/registry.h"
#include "engine/world/template.h"
#include "framework/startup/game_mgr.h"

namespace devtools {

void RegisterDevtoolComponents() {
    Components().Add<Stroller>();
    Components().Add<VelmoGame::GameClock, WatchDog, WatchModel, ModelDebug>();
    // Registered under a name of its own because the debug panel further down is also called
    // DebugTools, and one name cannot stand for both.
    Components().Add("FrameRateOverlay", &MakeComponent<VelmoGame::DebugTools>);
    Components().Add<UtilsTest, BuglyTest, FirebaseTest, TestResultShow>();
    Components().Add<AiLogic, QueueSystem, SimpleNavigate, PathState, ChairState>();
    Components().Add<CanTingPathMgr, CoffeePathMgr, MarketPathMgr, QBarPathMgr>();
    Components().Add<DebugTools, SwitchOnOffPanel, SwitchOnOffItem, ZqDebugTools>();
}

void LoadDeveloperTools() {
    GameMgr::LoadDebugPanel();
    // Made persistent so that the tools are not lost with the scene they were created in.
    Instantiate(LoadAsset<Template>("builtin/GmTools"))->MakePersistent();
}

}  // namespace devtools
