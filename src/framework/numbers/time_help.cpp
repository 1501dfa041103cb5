/*
 * Reads the current time, measures spans in whole seconds and writes seconds as countdown text,
 * keeping no state of its own.
 */
#include "framework/numbers/time_help.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/platform/network.h"
#include "engine/platform/unbiased_clock.h"

namespace framework::TimeHelp {

DateTime GetNowTime() {
    return UnbiasedClock::Now();
}

int DiffSecondByTwoDateTime(DateTime dateTime1, DateTime dateTime2, int MaxSecond) {
    // Capped while still 64 bits wide, so the narrowing to int below can't overflow.
    const std::int64_t seconds = std::abs(dateTime1.ticks - dateTime2.ticks) / DateTime::kTicksPerSecond;
    return static_cast<int>(std::min<std::int64_t>(seconds, MaxSecond));
}

// Rounds to a millisecond and then cuts to seconds, so 59.9996 reads 01:00 rather than 00:59. With
// hours, 3725 gives 01:02:05; without them, 02:05.
std::string CoverNumberToTimer(float Number, bool IsHaveHour) {
    // A countdown that overshoots by a frame still reads 00:00.
    const std::int64_t seconds = Saturate<std::int64_t>(std::max(Number, 0.f) * 1000.0 + 0.5) / 1000;
    const std::string shortForm = Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
    return IsHaveHour ? Format("{0:D2}:{1}", seconds / 3600 % 24, shortForm) : shortForm;
}

int CoverDateToSecond(std::chrono::duration<double> timeSpan) {
    return Saturate<int>(timeSpan.count());
}

int CoverDateToSecond(DateTime dateTime) {
    return DiffSecondByTwoDateTime(dateTime, DateTime(), std::numeric_limits<int>::max());
}

std::int64_t GetTimestamp() {
    return (DateTime::UtcNow().ticks - DateTime::Epoch().ticks) / DateTime::kTicksPerSecond;
}

bool IsHaveNet() {
    return IsNetworkReachable();
}

}  // namespace framework::TimeHelp
