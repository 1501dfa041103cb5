// A fixture that opens the tile game and plays it with real taps.
#pragma once

#include "economy/wallet/item_props_manager.h"
#include "engine/ui/controls/button.h"
#include "framework/panels/ui_mgr.h"
#include "support/game_test.h"
#include "tilegame/board/cube_grids.h"
#include "tilegame/board/cube_item.h"
#include "tilegame/panels/cube_main_panel.h"
#include "tilegame/rules/cube_game_mgr.h"
#include "tilegame/tile_game.h"

namespace tilegame {

class TileGameTest : public drive::GameTest {
protected:
    static CubeGameMgr& Game() { return CubeGameMgr::Instance(); }
    static Tiles InPlay() { return Game().GetUpLayoutCIData(); }
    // Dereferences the panel, so the board must have been opened first.
    static CubeMainPanel& Panel() { return *UIMgr::GetUI<CubeMainPanel>(); }
    static int Owned(int item) { return economy::Wallet().GetItemNum(item).ToInt(); }
    // Adds the difference, which is negative when too many are held: from 1999 to 999 it adds
    // -1000.
    static void Own(int item, int count) { economy::Wallet().AddItem(item, count - Owned(item)); }

    void Settle() {
        // Already true when no board is flying in, so call this only once the flight has begun.
        WaitUntil([] { return !Panel().cubeGrids->IsFlyingIn(); });
        Wait(0.1);
    }
    void Open(int level) {
        // The level has to be set before the board opens, since opening takes no level of its own.
        Game().SetCubeLevel(level);
        OpenTileGame();
        Settle();
    }
    void TapTile(Handle<CubeItem> tile) { Player().Tap(tile->selectedBtn->node); }
    void TapPair(const Tiles& pair) {
        TapTile(pair.at(0));
        TapTile(pair.at(1));
    }
};

}  // namespace tilegame
