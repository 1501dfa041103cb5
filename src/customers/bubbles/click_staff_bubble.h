// The tips that customers leave for a waiter, to be collected with a tap.
#pragma once

#include "scene/bubbles/kinds/click_gain_gold.h"

namespace customers {

class ClickStaffBubble : public scene::ClickGainGold {};

}  // namespace customers
