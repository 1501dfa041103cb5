// A fixture that stands in a loaded restaurant, with the tutorial behind it.
#pragma once

#include "engine/world/scenes.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "support/play_test.h"
#include "support/quiet_pop_ups.h"

namespace drive {

// Launches the game, catches it while it loads to mark the tutorial as done, and lets it go on
// into the restaurant. Travel enters another chapter and waits for it by the same test.
class RestaurantTest : public PlayTest {
protected:
    RestaurantTest() {
        Start();
        WaitUntil([] { return framework::SceneChangeMgr::Instance().isLoading; });
        // Belongs between the start of loading and the arrival of the scene, which is why the wait
        // above watches isLoading.
        screens::GuideMgr::Instance().isCloseGuide = true;
        framework::PlayerDataMgr::Record().isFirstEnterGame = false;
        WaitForScene();
        KeepPopUpsAway(quiet);
    }

    void Travel(int chapter) {
        framework::SceneChangeMgr::Instance().EnterLoadIng(chapter);
        WaitForScene();
    }

private:
    void WaitForScene() {
        WaitUntil(
            [] { return Scenes().Current().starts_with("Main") && !framework::UIMgr::IsShowing("LoadingPanel"); });
    }

    // Owner of the event registration that meets the guests again in each chapter.
    Object quiet;
};

}  // namespace drive
