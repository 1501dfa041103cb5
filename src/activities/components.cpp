#include "activities/components.h"

#include "activities/gacha/gacha_award_bubble.h"
#include "activities/guests/customer_spe_mgr.h"
#include "activities/mascot/mascot.h"
#include "engine/world/registry.h"

namespace activities {

void RegisterActivityComponents() {
    Components().Add<Mascot, OfflineManager, MascotBubble>();
    Components().Add<GachaAwardBubble, GachaClick>();
    Components().Add<CustomerSpeMgr>();
}

}  // namespace activities
