#include "staff/components.h"

#include "engine/world/registry.h"
#include "staff/staff_controller.h"
#include "staff/staff_path_line_mgr.h"

namespace staff {

void RegisterStaffComponents() {
    Components().Add<StaffController, StaffPathLineMgr>();
}

}  // namespace staff
