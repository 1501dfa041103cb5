// The game's current time, which doesn't jump when the player moves the device's clock.
#pragma once

#include <chrono>

#include "engine/core/date_time.h"
#include "namespaces.h"

namespace framework::TimeHelp {

DateTime GetNowTime();
/// Whole seconds between the two, whichever is later, but at most MaxSecond.
int DiffSecondByTwoDateTime(DateTime dateTime1, DateTime dateTime2, int MaxSecond);
/// HH:MM:SS with the hours wrapping at 24, or MM:SS with the hours dropped.
std::string CoverNumberToTimer(float Number, bool IsHaveHour);

/// Whole seconds of a duration, and since the year 1; the second stops at the largest int.
int CoverDateToSecond(std::chrono::duration<double> timeSpan);
int CoverDateToSecond(DateTime dateTime);
/// Unix seconds by the device's own clock, which the player can move.
std::int64_t GetTimestamp();
bool IsHaveNet();

}  // namespace framework::TimeHelp
