/*
 * Hands the module's component types to the engine's registry from a single function, so a new
 * component class has to be added to one of these lists.
 */
#include "customers/components.h"

#include "customers/bubbles/click_staff_bubble.h"
#include "customers/bubbles/cus_debug_item.h"
#include "customers/bubbles/cus_dining_bar.h"
#include "customers/bubbles/cus_mood_bar_item.h"
#include "customers/bubbles/wait_bars.h"
#include "customers/customer_mgr.h"
#include "customers/routes/check_cn_leave.h"
#include "engine/world/registry.h"

namespace customers {

void RegisterCustomerComponents() {
    // CustomerNor's definition arrives through customer_mgr.h.
    Components().Add<BFSNode, CheckCnLeave, CustomerMgr, CustomerNor>();
    Components().Add<CusTMWaitItem, CusComWaitBar, CusBarWaitItem, CusDiningBar, CusMoodBarItem, CusDebugItem>();
    Components().Add<ClickStaffBubble>();
}

}  // namespace customers
