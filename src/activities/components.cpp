#include "activities/components.h"

#include "activities/guests/customer_spe_mgr.h"
#include "engine/world/registry.h"

namespace activities {

void RegisterActivityComponents() {
    Components().Add<CustomerSpeMgr>();
}

}  // namespace activities
