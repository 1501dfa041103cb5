#include "customers/components.h"

#include "customers/customer_mgr.h"
#include "engine/world/registry.h"

namespace customers {

void RegisterCustomerComponents() {
    Components().Add<BFSNode, CustomerMgr>();
}

}  // namespace customers
