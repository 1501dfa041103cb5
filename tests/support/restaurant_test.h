// A fixture that stands in a loaded restaurant, with the tutorial behind it.
#pragma once

#include "activities/couples/love_data_mgr.h"
#include "config/tables/activities.h"
#include "customers/catalogue/customer_logic.h"
#include "devtools/m_debug_mgr.h"
#include "engine/world/scenes.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "support/play_test.h"

namespace drive {

class RestaurantTest : public PlayTest {
protected:
    RestaurantTest() {
        Start();
        WaitUntil([] { return framework::SceneChangeMgr::Instance().isLoading; });
        screens::GuideMgr::Instance().isCloseGuide = true;
        framework::PlayerDataMgr::Record().isFirstEnterGame = false;
        WaitForScene();
    }

    void Travel(int chapter) {
        framework::SceneChangeMgr::Instance().EnterLoadIng(chapter);
        WaitForScene();
    }

private:
    /// Each chapter's couples count as collected, the guests as met, and new customers come unannounced, so that no
    /// pop-up covers what a test taps.
    void WaitForScene() {
        WaitUntil(
            [] { return Scenes().Current().starts_with("Main") && !framework::UIMgr::IsShowing("LoadingPanel"); });
        activities::LoveDataMgr::Instance().UnlockAllHandBook();
        for (const auto& guest : config::CustomerSpecial_DataBase::All()) customers::CustomerLogic::AddCsId(guest.ID);
        devtools::Switches().TestLoveMapTag = true;
    }
};

}  // namespace drive
