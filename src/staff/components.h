// Makes the staff's components known to content.
#pragma once

namespace staff {

void RegisterStaffComponents();

}  // namespace staff
