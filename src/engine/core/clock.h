// The game's notions of time: frame time, which can be scaled, the time that really passed, and the calendar on the
// wall.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/service.h"

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Seconds of this frame, times the scale.
    static float Delta() { return State().delta; }
    static float RealDelta() { return State().realDelta; }
    /// Scaled seconds since launch.
    static double Now() { return State().now; }
    static double RealNow() { return State().realNow; }
    /// Seconds since launch that really passed: a frame after a stall is cut short, and falls behind this.
    static double WallNow() { return State().wallNow; }
    static std::int64_t FrameCount() { return State().frameCount; }

    static float Scale() { return State().scale; }
    /// From the next frame on. Never below 0.
    static void SetScale(float scale) { State().scale = scale > 0 ? scale : 0; }

    /// The world calls this as a frame begins.
    static void Advance(float realSeconds, float wallSeconds);

private:
    static Time& State() { return Service<Time>(); }

    float scale = 1, delta = 0, realDelta = 0;
    double now = 0, realNow = 0, wallNow = 0;
    std::int64_t frameCount = 0;
};

/// The device's calendar clock, in ticks of 100 ns since 0001-01-01.
class WallClock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksAt1970 = 62'135'596'800 * kTicksPerSecond;

    static std::int64_t LocalTicks();
    static std::int64_t UtcTicks();

    /// Leaves the real clock for one that starts here and moves only with frames and Skip.
    static void Simulate(std::int64_t localTicks, int zoneOffsetSeconds = 0);
    static bool IsSimulated();
    /// Moves a simulated clock, backwards if negative. The real clock is left alone.
    static void Skip(double seconds);

private:
    std::optional<std::int64_t> simulatedLocalTicks;
    int simulatedZoneOffset = 0;
};

}  // namespace engine
