#include <benchmark/benchmark.h>

#include "app/game.h"
#include "config/json_data_loader_mgr.h"
#include "engine/world/world.h"
#include "support/temp_folder.h"

namespace config {
namespace {

// Every table, from its package. The budget is 100 ms.
void LoadAllTables(benchmark::State& state) {
    const TempFolder folder;
    {
        const app::Game game({.dataDir = folder.path, .scene = "Workbench"});
        for (auto _ : state) JsonDataLoaderMgr::Instance().LoadGameData();
    }
    ResetEngine();
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace config
