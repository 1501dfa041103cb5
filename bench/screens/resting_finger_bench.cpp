// A finger that rests on a control makes every frame look again at what lies under it, since a card that opens over
// it ends the press: a hit test over the whole interface, once a frame for as long as the finger stays.
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/game_commands.h"
#include "drive/head_start.h"
#include "drive/targets.h"
#include "engine/ui/pointer.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

/// The settings button lies under most of the main screen's interface, in a new restaurant and a full one.
void RestingFingerHitTest(benchmark::State& state) {
    const TempFolder folder;
    const app::GameOptions options{.dataDir = folder.path};
    PrepareSave(options, 1, static_cast<Built>(state.range(0)));
    Driver driver(options);
    WaitForChapter(driver);
    const Vec2 settings = PointToTap("Setting_btn");
    for (auto _ : state) benchmark::DoNotOptimize(HitTestInterface(settings));
}
BENCHMARK(RestingFingerHitTest)
    ->Arg(static_cast<int>(Built::New))
    ->Arg(static_cast<int>(Built::Full))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drive
