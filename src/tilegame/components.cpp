/*
 * Puts component types into the registry that Components() returns: the board's, the panels', the
 * level editor's and two from the prototype folder. A new component of this game needs its header
 * included above and its name in one of the lists, because Add takes the types themselves as
 * template arguments.
 */
#include "tilegame/components.h"

#include "engine/world/registry.h"
#include "tilegame/board/cube_grids.h"
#include "tilegame/board/cube_item.h"
#include "tilegame/board/cube_layout.h"
#include "tilegame/board/cube_props.h"
#include "tilegame/editor/cube_edit_item.h"
#include "tilegame/editor/cube_edit_tool.h"
#include "tilegame/panels/cube_fail_panel.h"
#include "tilegame/panels/cube_main_panel.h"
#include "tilegame/panels/fang_kuang_ing_panel.h"
#include "tilegame/panels/help_panel.h"
#include "tilegame/panels/item_buy_panel.h"
#include "tilegame/panels/pause_panel.h"
#include "tilegame/panels/victory_panel.h"
#include "tilegame/prototype/destroy_mouse.h"
#include "tilegame/prototype/duiduipeng.h"

namespace tilegame {

void RegisterTileGameComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<CubeGrids, CubeLayout, CubeItem, CubeProps>();
    registry.Add<CubeMainPanel, CubeFailPanel, VictoryPanel, PausePanel, ItemBuyPanel, HelpPanel, FangKuangIngPanel>();
    registry.Add<CubeEditTool, CubeEditItem>();
    registry.Add<duiduipeng, DestroyMouse>();
}

}  // namespace tilegame
