/*
 * Runs a fully built restaurant one frame per iteration, at five settings of the customer number,
 * and reports the 99th percentile of the frame time and the mean number of customers. The save is
 * prepared before a Driver is made over the same folder, and the waits before the loop keep the
 * start out of the figures.
 */
#include <benchmark/benchmark.h>

#include "customers/customer_mgr.h"
#include "devtools/m_debug_mgr.h"
#include "drive/game_commands.h"
#include "drive/head_start.h"
#include "drive/stopwatch.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

/// A frame of a full restaurant: at its own flow (-1), or kept at a number of customers.
void FullRestaurantUpdate(benchmark::State& state) {
    const TempFolder folder;
    const app::GameOptions options{.dataDir = folder.path};
    PrepareSave(options, 1, Built::Full);
    Driver driver(options);
    WaitForChapter(driver);
    devtools::Switches().OffPauseTag = true;
    customers::CustomerMgr::Shared().faseCreateNum = static_cast<int>(state.range(0));
    driver.Wait(300);

    std::vector<double> frames;
    double people = 0;
    for (auto _ : state) {
        // Each frame is also timed by itself, since a percentile can't be had from the library's
        // mean.
        frames.push_back(MillisecondsFor([&] { driver.Frames(1); }));
        people += customers::CustomerMgr::Instance->GetNCNum();
    }
    std::ranges::sort(frames);
    // With 18000 frames the index is 17820, which leaves 179 sorted frames above it.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["customers"] = people / frames.size();
}
BENCHMARK(FullRestaurantUpdate)
    ->Arg(-1)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(18000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drive
