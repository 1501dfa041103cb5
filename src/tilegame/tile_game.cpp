/*
 * Opens the tile game's main panel for the rest of the game and reports the manager's current
 * level.
 */
#include "tilegame/tile_game.h"

#include "framework/panels/ui_mgr.h"
#include "tilegame/panels/cube_main_panel.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {

void OpenTileGame() {
    UIMgr::ShowPanel<CubeMainPanel>();
}

int TileLevelReached() {
    return CubeGameMgr::Instance().curLevel;
}

}  // namespace tilegame
