// The game's current time, which doesn't jump when the player moves the device's clock.
#pragma once

#include "engine/core/date_time.h"
#include "namespaces.h"

namespace framework::TimeHelp {

DateTime GetNowTime();
/// Whole seconds between the two, whichever is later, but at most MaxSecond.
int DiffSecondByTwoDateTime(DateTime dateTime1, DateTime dateTime2, int MaxSecond);
/// HH:MM:SS with the hours wrapping at 24, or MM:SS with the hours dropped.
std::string CoverNumberToTimer(float Number, bool IsHaveHour);

}  // namespace framework::TimeHelp
