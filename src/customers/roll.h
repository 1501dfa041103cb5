// The dice of a visit.
#pragma once

#include "framework/panels/ui_common_util.h"

namespace customers {

inline bool Roll(int percent) {
    return UICommonUtil::IsFillConditByRotia(percent);
}

}  // namespace customers
