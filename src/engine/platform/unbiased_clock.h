// Local time that doesn't jump when the player moves the device's clock.
//
// It notes when the machine started and counts on from there with the time the machine has been up, which nobody can
// set. The note is kept between runs. After a restart of the machine the device's clock is believed again.
#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace engine {

class UnbiasedClock {
public:
    static void Start();
    /// The wall clock itself before Start, and whenever that is simulated.
    static DateTime Now();

private:
    std::optional<std::int64_t> ticksAtBoot;
};

}  // namespace engine
