/*
 * Passes the component types of the activities to the registry, in one batch for each group of
 * features. The types go in as template arguments, so the header of each has to be included above.
 * A new component needs both its header and a place in a batch, or this function won't register
 * it.
 */
#include "activities/components.h"

#include "activities/carnival/carnival_panels.h"
#include "activities/catalogue/cus_map_panels.h"
#include "activities/couples/love_panels.h"
#include "activities/couples/new_hand_book_panel.h"
#include "activities/gacha/gacha_award_bubble.h"
#include "activities/gacha/gacha_panel.h"
#include "activities/guests/clown_game_panel.h"
#include "activities/guests/customer_spe_mgr.h"
#include "activities/guests/guest_games.h"
#include "activities/guests/role_dialogue_panel.h"
#include "activities/lottery/lottery_panel.h"
#include "activities/mascot/mascot.h"
#include "engine/world/registry.h"

namespace activities {

void RegisterActivityComponents() {
    Components().Add<Mascot, OfflineManager, MascotBubble>();
    Components().Add<CustomerSpeMgr, ClownCS, BalletDancer, Magician, Investor, Cupid>();
    Components().Add<RoleDialoguePanel, ClownGamePanel, ClownPDPanel>();
    Components().Add<DancingGirlGamePanel, DancingGirlGameItem, MagicGamePanel, MagicGameItem, MaGicPanel>();
    Components().Add<GachaAwardBubble, GachaClick, GachaPanel, GiftBoxAnim>();
    Components().Add<NewHandBookPanel, LoveItem, LovePanelNode, LoveDetailPanel>();
    // Only the catalogue's components belong here; `CusMapPanelData` and `CusMapInfoPanelData` are
    // plain data for opening panels.
    Components().Add<CusMapPanel, CusMapItem, CusMapEle, CustomerPanelNode, CusMapInfoPanel>();
    Components().Add<LotteryPanel, LotteryTurnTable, LotteryItem>();
    Components().Add<CarnivalPanel, CarnivalSettingPanel>();
}

}  // namespace activities
