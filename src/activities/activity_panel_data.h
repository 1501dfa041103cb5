// What the activity buttons hand the lucky wheel's and the carnival's panels: the seconds the activity has left.
#pragma once

#include <cstdint>

#include "framework/panels/ui_base.h"

namespace activities {

struct LotteryPanelData : UIDataBase {
    /// Not shown: the wheel is spun once and the activity ends with it.
    std::int64_t TimeDownSeconds = 0;
};

struct CarnivalPanelData : UIDataBase {
    /// While joined, the panel counts these down.
    int remainTime = 0;
};

}  // namespace activities
