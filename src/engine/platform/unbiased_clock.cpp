/*
 * Start settles the local time at which the machine booted, and Now adds the time since then. The
 * stored value holds only for the boot id kept beside it: within one boot it is used again
 * whatever the wall clock says, and after a restart it is worked out afresh.
 */
#include "engine/platform/unbiased_clock.h"

#include <ctime>
#include <fstream>

#include "engine/core/big_integer.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"

namespace engine {

namespace {
constexpr const char* kBootIdKey = "ClockBootId";
constexpr const char* kTicksAtBootKey = "ClockTicksAtBoot";

/// Includes time asleep.
std::int64_t TicksSinceBoot() {
    timespec up{};
    clock_gettime(CLOCK_BOOTTIME, &up);
    // A tick is 100 ns, so half a second adds 5,000,000.
    return up.tv_sec * DateTime::kTicksPerSecond + up.tv_nsec / 100;
}

std::string BootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

std::optional<std::int64_t> NotedTicksAtBoot(const std::string& bootId) {
    // An unreadable id is empty, and so is a missing preference; the two mustn't pass for a match.
    if (bootId.empty() || Preferences::GetString(kBootIdKey) != bootId) return std::nullopt;
    const auto ticks = BigInteger::TryParse(Preferences::GetString(kTicksAtBootKey));
    // The range is checked before ToInt64, so a damaged, overlong number is turned down rather
    // than narrowed.
    if (!ticks || *ticks < 0 || *ticks + TicksSinceBoot() > DateTime::kMostTicks) return std::nullopt;
    return ticks->ToInt64();
}
}  // namespace

void UnbiasedClock::Start() {
    if (WallClock::IsSimulated()) return;
    const std::string bootId = BootId();
    const std::int64_t ticks = NotedTicksAtBoot(bootId).value_or(WallClock::LocalTicks() - TicksSinceBoot());
    Service<UnbiasedClock>().ticksAtBoot = ticks;
    // The ticks go first: if the run ends between the two writes, the old id still marks them as
    // not of this boot.
    Preferences::SetString(kTicksAtBootKey, std::to_string(ticks));
    Preferences::SetString(kBootIdKey, bootId);
}

DateTime UnbiasedClock::Now() {
    const auto& ticks = Service<UnbiasedClock>().ticksAtBoot;
    if (!ticks || WallClock::IsSimulated()) return DateTime::Now();
    return {DateTime::OnCalendar(*ticks + TicksSinceBoot()), DateTime::Kind::Local};
}

}  // namespace engine
