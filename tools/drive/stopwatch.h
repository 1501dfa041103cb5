// Real time, which the game's own simulated clock can't tell.
#pragma once

#include <chrono>

namespace drive {

template <class Work>
double MillisecondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace drive
