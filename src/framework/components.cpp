/*
 * Hands the framework's component types to the engine's registry, the widgets through a function
 * of their own and the others in groups. The types are passed as template arguments, so the header
 * of each one named here has to be included above.
 */
#include "framework/components.h"

#include "engine/world/registry.h"
#include "framework/animation/skeleton_ani_play.h"
#include "framework/animation/skeleton_help.h"
#include "framework/assets/pool_mgr.h"
#include "framework/audio/bg_music_controller.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/auto_set_font.h"
#include "framework/language/local_text.h"
#include "framework/panels/auto_mach_canvas_scaler.h"
#include "framework/panels/com_dialog_panel.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/tip_panel.h"
#include "framework/panels/ui_loading.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/startup/game_mgr.h"
#include "framework/startup/loading_panel.h"
#include "framework/startup/scene_loading_mgr.h"
#include "framework/widgets/components.h"

namespace framework {

void RegisterFrameworkComponents() {
    RegisterWidgetComponents();
    ComponentRegistry& registry = Components();
    registry.Add<PoolMgr, AutoDespawn>();
    // These two work on the Text of their own node, LocalText setting its words and AutoSetFont
    // its font, and neither needs the other to be there.
    registry.Add<AutoSetFont, LocalText>();
    registry.Add<SkeletonHelp_Animtion, SkeletonHelp_UIAnim, SkeletonUIAniPlay, SkeletonAniPlay>();
    registry.Add<UIPanelManager, AutoMachCanvasScaler, MaskPanel>();
    registry.Add<MusicMgr, BgMusicController>();
    registry.Add<UIPanelManager, AutoMachCanvasScaler, MaskPanel, TipPanel, ComDialogPanel, UILoading>();
    registry.Add<GameMgr, GameRoots, SceneLoadingMgr, SceneLoadingParm, LoadingPanel>();
}

}  // namespace framework
