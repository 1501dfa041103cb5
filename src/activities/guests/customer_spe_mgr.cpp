#include "activities/guests/customer_spe_mgr.h"

#include "engine/world/fields.h"

namespace activities {

void CustomerSpeMgr::Bind(Fields& fields) {
    BIND(pathLines, leaveTf);
}

}  // namespace activities
