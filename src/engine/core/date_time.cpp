/*
 * Converts between ticks, calendar fields and text. Join is the one way from fields to ticks: Of
 * turns its refusal into an Error, and TryParse returns it as nothing. Split goes the other way
 * and drops fractions of a second, so a moment that goes through ToString and TryParse loses them,
 * and its kind.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

namespace engine {

namespace {
namespace chrono = std::chrono;

// Tick 0 falls on this day, which makes 1970-01-01 day 719,162.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

std::optional<DateTime> Join(const DateTime::Parts& parts) {
    const auto [year, month, day, hour, minute, second] = parts;
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that pass the ranges above but that the month lacks, such as April 31.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days(date) - kFirstDay).count();
    return DateTime{days * DateTime::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * DateTime::kTicksPerSecond};
}
}  // namespace

DateTime DateTime::Now() {
    return {WallClock::LocalTicks(), Kind::Local};
}

DateTime DateTime::UtcNow() {
    return {WallClock::UtcTicks(), Kind::Utc};
}

DateTime DateTime::Epoch() {
    return {WallClock::kTicksAt1970};
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    if (const auto moment = Join({year, month, day, hour, minute, second})) return *moment;
    Fail("{}-{}-{} {}:{}:{} is not on the calendar", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Parts parts;
    int length = 0;
    // The length is stored only once all six numbers have matched, so it stays 0 for a text that
    // breaks off. Comparing it with the size refuses anything that follows the seconds.
    std::sscanf(std::string(text).c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &parts.month, &parts.day, &parts.year,
                &parts.hour, &parts.minute, &parts.second, &length);
    return length > 0 && length == std::ssize(text) ? Join(parts) : std::nullopt;
}

DateTime::Parts DateTime::Split() const {
    // Whole days go to the date and the remainder to the time of day. This counts on ticks that
    // aren't negative.
    const chrono::year_month_day date = kFirstDay + chrono::days(ticks / kTicksPerDay);
    const int seconds = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const auto step = RoundHalfEven<std::int64_t>(seconds * kTicksPerSecond);
    // The step is clamped, not the sum, so the addition can't overflow: from tick 5, a step of -20
    // becomes -5 and lands on 0. The ticks must be on the calendar already, or the bounds would
    // cross.
    return {ticks + std::clamp(step, -ticks, kMostTicks - ticks), kind};
}

}  // namespace engine
