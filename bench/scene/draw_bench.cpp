// A full restaurant, zoomed out as far as the camera goes, must draw in at most 100 calls.
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/game_commands.h"
#include "drive/head_start.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

constexpr int kMostCalls = 100;

void FullRestaurantDraw(benchmark::State& state) {
    const TempFolder folder;
    const app::GameOptions options{.dataDir = folder.path};
    // The argument picks which save is prepared; the benchmark runs with 1 and with 2.
    PrepareSave(options, static_cast<int>(state.range(0)), Built::Full);
    Driver driver(options);
    WaitForChapter(driver);
    driver.Wait(60);

    // Keeps the highest count of the three zooms and of every timed frame, so one frame above the
    // limit is enough to fail the run.
    int most = 0;
    for (const float zoom : {0.f, -40.f, 60.f}) {
        driver.Zoom(zoom);
        driver.Wait(1);
        most = std::max(most, driver.Draw().drawCalls);
    }
    for (auto _ : state) {
        // The frame and its drawing are timed together, at the last zoom set above.
        driver.Frames(1);
        most = std::max(most, driver.Draw().drawCalls);
    }
    state.counters["draw calls"] = most;
    // Exactly 100 calls still pass.
    if (most > kMostCalls) state.SkipWithError("a full restaurant takes more than 100 draw calls");
}
BENCHMARK(FullRestaurantDraw)->Arg(1)->Arg(2)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drive
