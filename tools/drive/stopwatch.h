// Real time, which the game's own simulated clock can't tell.
#pragma once

#include <chrono>
#include <ctime>

namespace drive {

template <class Work>
double MillisecondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What this thread spent on the work, which a busy machine's other processes don't add to.
template <class Work>
double CpuMillisecondsFor(Work&& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

}  // namespace drive
