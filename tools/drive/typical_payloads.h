// What the driver's `show` hands to each panel that needs something.
#pragma once

#include "framework/panels/ui_base.h"

namespace drive {

framework::PanelPayload TypicalPayload(std::string_view panel);

}  // namespace drive
