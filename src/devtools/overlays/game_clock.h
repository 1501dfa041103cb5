// UTC time and a time zone that can be replaced. Only the frame-rate overlays read it.
#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "framework/base/singleton.h"

namespace devtools::VelmoGame {

/// Everything is static; an instance only holds the zone. Timestamps are seconds since 1970, in UTC.
class GameClock : public Component {
public:
    /// Makes the instance.
    static void Init();

    static DateTime utcStart() { return DateTime::Epoch(); }
    static double nowTS();
    static double ClientTS() { return nowTS(); }
    /// Offsets from UTC, in seconds.
    static double defaultTimezone();
    static double timezone() { return instance ? instance->mTimezone : defaultTimezone(); }
    /// Dropped while there is no instance.
    static void SetTimezone(double offset);
    static DateTime now() { return ToDateTime(nowTS()); }
    static std::int64_t ticks() { return now().ticks; }
    static float lag();

    static DateTime ToDateTime(double t) { return utcStart().AddSeconds(timezone() + t); }
    static double ToTimestamp(DateTime t) { return t.SecondsSince(utcStart()) - timezone(); }
    static std::string ToUrl(std::string_view url) { return fmt::format("{0}?ts={1}", url, ticks()); }

    /// From a stamp such as "20200101 120000", written in UTC+8. An Error if it is malformed.
    static DateTime ParseTableTime(std::string_view timestr);
    /// -1 for a stamp of the wrong length.
    static double ParseTableTimeToTS(std::string_view timestr);

    static constexpr int lagEvalCount = 100;
    std::array<float, lagEvalCount> mLags{};

protected:
    void OnWake() override;

private:
    static inline Handle<GameClock> instance;

    double mTimezone = 0;
};

}  // namespace devtools::VelmoGame
