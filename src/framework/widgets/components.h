// Makes the widgets known to content.
#pragma once

namespace framework {

void RegisterWidgetComponents();

}  // namespace framework
