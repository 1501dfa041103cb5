/*
 * Enters the main screen's component types in the registry that Components() returns, in batches
 * that roughly follow the screen's features. The types travel as template arguments, so no
 * component object is handled here. Pages and their rows are both listed, because a page fetches
 * the row component from a node with Get, as DiningHallNode does with DiningHallEle.
 */
#include "screens/main/components.h"

#include "engine/world/registry.h"
#include "screens/main/bars/main_panel.h"
#include "screens/main/bars/top_ui_panel.h"
#include "screens/main/data/build_rows.h"
#include "screens/main/data/catalogue_tabs.h"
#include "screens/main/data/data_mgr_panel.h"
#include "screens/main/data/data_pages.h"
#include "screens/main/data/dining_hall_node.h"
#include "screens/main/data/front_desk_node.h"
#include "screens/main/map/map_panel.h"
#include "screens/main/missions/mission_node.h"
#include "screens/main/missions/mission_panel.h"
#include "screens/main/profile/name_panels.h"
#include "screens/main/profile/player_info_panel.h"
#include "screens/main/profile/setting_panel.h"
#include "screens/main/ranking/rank_award_panels.h"
#include "screens/main/ranking/ranking_list_panel.h"
#include "screens/main/tutorial/guide_ctrl.h"
#include "screens/main/tutorial/guide_dialog_node.h"
#include "screens/main/tutorial/guide_panel.h"
#include "screens/main/widgets/award_grid.h"
#include "screens/main/widgets/blank_panels.h"
#include "screens/main/widgets/btn_click_anim.h"
#include "screens/main/widgets/com_reward_panel.h"
#include "screens/main/widgets/game_pause_panel.h"

namespace screens {

void RegisterMainScreenComponents() {
    Components().Add<MainPanel, TopUIPanel>();
    // BuildDataEle and BuildAreaEle are listed but their base CatalogueRow is not: it has pure
    // virtual methods, so no object of it can exist.
    Components().Add<DataMgrPanel, BuildDataNode, StaffNode, BuildDataEle, BuildAreaEle>();
    // The three tabs differ only in the panel that OwnPanel() returns. Their abstract base
    // CatalogueTab stays out for the same reason as CatalogueRow.
    Components().Add<StallToggleControl, DecoraPanelControl, FacilityPanelControl>();
    Components().Add<DiningHallNode, DiningHallEle, FrontDeskNode, MapPanel, MapEle>();
    Components().Add<SettingPanel, InitNamePanel, PlayerRenamePanel, PlayerInfoPanel, PlayerIconItem>();
    Components().Add<GuidePanel, GuideDialogNode, GuideCtrl, CircleGuideCtrl>();
    Components().Add<GamePausePanel, ComRewardPanel, SalaryPanel, ZqGyPyPanel>();
    Components().Add<BtnClickAnim, IphoneXCutRact, IphoneXSetting, TextBiaoTi_img>();
    Components().Add<MissionPanel, MissionNode, AwardGrid>();
    Components().Add<RankingListPanel, RankListAwardPanel, RankAwardPanel, RankElement, RankAwardItem>();
}

}  // namespace screens
