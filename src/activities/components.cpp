#include "activities/components.h"

#include "activities/gacha/gacha_award_bubble.h"
#include "activities/guests/clown_game_panel.h"
#include "activities/guests/customer_spe_mgr.h"
#include "activities/guests/guest_games.h"
#include "activities/guests/role_dialogue_panel.h"
#include "activities/mascot/mascot.h"
#include "engine/world/registry.h"

namespace activities {

void RegisterActivityComponents() {
    Components().Add<Mascot, OfflineManager, MascotBubble>();
    Components().Add<GachaAwardBubble, GachaClick>();
    Components().Add<CustomerSpeMgr, ClownCS, BalletDancer, Magician, Investor, Cupid>();
    Components().Add<RoleDialoguePanel, ClownGamePanel, ClownPDPanel>();
    Components().Add<DancingGirlGamePanel, DancingGirlGameItem, MagicGamePanel, MagicGameItem, MaGicPanel>();
}

}  // namespace activities
