// What the activity buttons hand the lucky wheel's and the carnival's panels: the seconds the activity has left.
#pragma once

#include "framework/panels/ui_base.h"

namespace activities {

struct LotteryPanelData : UIDataBase {
    int showTime = 0;
};

struct CarnivalPanelData : UIDataBase {
    int showTime = 0;
};

}  // namespace activities
