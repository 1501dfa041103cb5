// A careless player, for finding what nobody thought of trying.
#pragma once

#include "drive/driver.h"

namespace drive {

/// Random taps, holds and drags, several a second, mostly on live controls. The same game gets the same gestures.
/// Returns how many it made.
int RunMonkey(Driver& driver, double seconds);

}  // namespace drive
