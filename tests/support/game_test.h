// A fixture for the game's rules: the real managers on the shipped tables and a new record, with no restaurant.
#pragma once

#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "support/play_test.h"

namespace drive {

/// Start() again to quit and come back from the save.
class GameTest : public PlayTest {
protected:
    GameTest() { StartIn("Workbench"); }

    static framework::PlayerData& Record() { return framework::PlayerDataMgr::Record(); }
    static void GoToChapter(int chapter) { framework::SceneChangeMgr::Instance().EnterWithoutScene(chapter); }
};

}  // namespace drive
