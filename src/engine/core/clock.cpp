#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

void Time::Advance(float realSeconds) {
    Time& time = State();
    time.realDelta = realSeconds;
    time.delta = realSeconds * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frameCount;
    WallClock::Skip(realSeconds);
}

std::int64_t WallClock::LocalTicks() {
    if (const auto& ticks = Service<WallClock>().simulatedLocalTicks) return *ticks;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcTicks() + local.tm_gmtoff * kTicksPerSecond;
}

std::int64_t WallClock::UtcTicks() {
    const WallClock& clock = Service<WallClock>();
    if (clock.simulatedLocalTicks) return *clock.simulatedLocalTicks - clock.simulatedZoneOffset * kTicksPerSecond;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return kTicksAt1970 + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Simulate(std::int64_t localTicks, int zoneOffsetSeconds) {
    Service<WallClock>().simulatedLocalTicks = localTicks;
    Service<WallClock>().simulatedZoneOffset = zoneOffsetSeconds;
}

bool WallClock::IsSimulated() {
    return Service<WallClock>().simulatedLocalTicks.has_value();
}

void WallClock::Skip(double seconds) {
    if (auto& ticks = Service<WallClock>().simulatedLocalTicks) *ticks += std::llround(seconds * kTicksPerSecond);
}

}  // namespace engine
