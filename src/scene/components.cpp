/*
 * Hands the scene's component types to the shared registry in groups of related types, and keeps
 * no state of its own.
 */
#include "scene/components.h"

#include "engine/world/registry.h"
#include "scene/battle_mgr.h"
#include "scene/bubbles/kinds/can_build_item.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/bubbles/kinds/couple_bubbles.h"
#include "scene/bubbles/kinds/income_bubbles.h"
#include "scene/bubbles/kinds/marker_bubbles.h"
#include "scene/bubbles/kinds/stall_no_have_food_item.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/camera_helpers.h"
#include "scene/camera/camera_move.h"
#include "scene/camera/screen_to_world_mgr.h"
#include "scene/camera/texture_render_camera.h"
#include "scene/helpers/mouse_event.h"
#include "scene/props/clock.h"
#include "scene/props/cola_machine.h"
#include "scene/props/door_toilet_ani_ctr.h"
#include "scene/reviews/collect_box_behaviour.h"
#include "scene/reviews/opinion_collection.h"
#include "scene/reviews/opinion_page.h"
#include "scene/rewards/offline_anim.h"
#include "scene/rewards/scene_ui_node.h"
#include "scene/screen_handle_panel.h"
#include "scene/speech/bubble.h"
#include "scene/speech/bubble_panel.h"
#include "scene/widgets/wui_node.h"

namespace scene {

// A new component type of the scene belongs in one of these lists, and its header among the
// includes above, since Add takes the types themselves as template arguments.
void RegisterSceneComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<BattleMgr, ScreenHandlePanel, MouseEvent>();
    // The first two go on one node: TextureRenderCamera looks up its RestaurantCamera there as it
    // wakes.
    registry.Add<RestaurantCamera, TextureRenderCamera, CameraSetting, CameraMove, LookAtCamera, ScreenToWorldMgr>();
    registry.Add<UIBBNode, CanBuildItem, ClickGainGold, StallNoHaveFoodItem>();
    registry.Add<BuildFlyTxtItem, BuildCollectItem, BuildTestItem>();
    registry.Add<BuildTagItem, BuildCusFullItem, CpBuffTag, CommonEmo>();
    registry.Add<CpWaitBar, CpAXSuc, CpAXFile, CpGetRose>();
    registry.Add<WUINode, RubbleFullItem>();
    registry.Add<BubblePanel, Bubble, OpinionCollection, OpinionPage, CommentItem>();
    // Both listen to a BoxCollider on their own node from OnStart on, so content has to supply
    // one.
    registry.Add<CollectBoxBehaviour, CollectGoodComment>();
    // DoorToiletAniCtr does nothing unless its node also carries a BuildChair.
    registry.Add<Clock, ColaMachine, DoorToiletAniCtr>();
    registry.Add<SceneUINode, ObtainAward, LotteryIncomBuff, OfflineAnim>();
}

}  // namespace scene
