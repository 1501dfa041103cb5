/*
 * Times turning a sample record into the bytes of a save file, and reading such bytes back. Both
 * use the same record size, so the two figures can be set side by side.
 */
#include <benchmark/benchmark.h>

#include "framework/save/serializ_help.h"
#include "support/sample_record.h"

namespace framework {
namespace {

constexpr int kFinishedGame = 100;

// All that a save costs the main thread. The budget is 2 ms.
void SerialiseFullRecord(benchmark::State& state) {
    const auto record = SampleRecord(kFinishedGame);
    for (auto _ : state) benchmark::DoNotOptimize(SerializHelp::ToFileBytes(*record));
    // Serialised once more outside the timed loop, just to learn the size.
    state.counters["bytes"] = SerializHelp::ToFileBytes(*record).size();
}
BENCHMARK(SerialiseFullRecord)->Unit(benchmark::kMillisecond);

void LoadFullRecord(benchmark::State& state) {
    // Made before the loop, so that only the reading is timed.
    const Bytes file = SerializHelp::ToFileBytes(*SampleRecord(kFinishedGame));
    for (auto _ : state) benchmark::DoNotOptimize(SerializHelp::FromFileBytes(file));
}
BENCHMARK(LoadFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace framework
