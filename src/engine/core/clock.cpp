/*
 * Adds up frame times and tells the calendar time, from the device or from a simulated clock.
 * Advance feeds each frame to both, so a simulated calendar moves along with the frames. Only
 * local time is stored for the simulation, and UTC is derived from it.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/date_time.h"

namespace engine {

void Time::Advance(float realSeconds, float wallSeconds) {
    Time& time = State();
    time.wallNow += wallSeconds;
    time.realDelta = realSeconds;
    time.delta = realSeconds * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frameCount;
    // Unscaled, so slow motion doesn't slow the calendar. A frame of 0.02 s at scale 0.5 adds 0.01
    // to `now`, but 200,000 ticks here.
    WallClock::Skip(realSeconds);
}

std::int64_t WallClock::LocalTicks() {
    if (const auto& ticks = Service<WallClock>().simulatedLocalTicks) return *ticks;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes daylight saving: two hours ahead adds 7200
    // s.
    return DateTime::OnCalendar(UtcTicks() + local.tm_gmtoff * kTicksPerSecond);
}

std::int64_t WallClock::UtcTicks() {
    const WallClock& clock = Service<WallClock>();
    if (clock.simulatedLocalTicks) {
        return DateTime::OnCalendar(*clock.simulatedLocalTicks - clock.simulatedZoneOffset * kTicksPerSecond);
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return DateTime::OnCalendar(kTicksAt1970 +
                                duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

void WallClock::Simulate(std::int64_t localTicks, int zoneOffsetSeconds) {
    Service<WallClock>().simulatedLocalTicks = DateTime::OnCalendar(localTicks);
    Service<WallClock>().simulatedZoneOffset = zoneOffsetSeconds;
}

bool WallClock::IsSimulated() {
    return Service<WallClock>().simulatedLocalTicks.has_value();
}

void WallClock::Skip(double seconds) {
    if (auto& ticks = Service<WallClock>().simulatedLocalTicks) {
        *ticks = DateTime::OnCalendar(*ticks + std::llround(seconds * kTicksPerSecond));
    }
}

}  // namespace engine
