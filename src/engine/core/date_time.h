// A moment on the calendar, in ticks of 100 ns since 0001-01-01. It carries no time zone.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    /// Which clock the value was read from. It is saved with the ticks, but no comparison looks at it.
    enum class Kind : std::uint8_t { Unspecified, Utc, Local };

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// The last tick of the year 9999.
    static constexpr std::int64_t kMostTicks = 3'652'059 * kTicksPerDay - 1;

    /// The nearest tick that is on the calendar: a clock read past its end would make a save that can't be read.
    static constexpr std::int64_t OnCalendar(std::int64_t ticks) {
        return std::clamp<std::int64_t>(ticks, 0, kMostTicks);
    }

    /// The device's clock. Gameplay reads TimeHelp::GetNowTime() instead.
    static DateTime Now();
    static DateTime UtcNow();
    /// 1970-01-01 00:00.
    static DateTime Epoch();
    /// An error if there is no such moment.
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads what ToString writes.
    static std::optional<DateTime> TryParse(std::string_view text);

    Parts Split() const;
    /// "12/31/2026 23:59:00"
    std::string ToString() const;
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }
    /// Stops at the ends of the calendar.
    DateTime AddSeconds(double seconds) const;
    /// Negative if the other moment is later.
    double SecondsSince(DateTime other) const { return static_cast<double>(ticks - other.ticks) / kTicksPerSecond; }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace engine
