#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/typical_payloads.h"
#include "economy/purchases/purchases.h"
#include "engine/world/scenes.h"
#include "framework/panels/ui_mgr.h"
#include "support/temp_folder.h"

namespace screens {
namespace {

// The frame in which a panel is made, filled and laid out for the first time. The budget is 8 ms.
void FirstOpening(benchmark::State& state, const char* panel) {
    const TempFolder folder;
    app::GameOptions options;
    options.dataDir = folder.path;
    drive::Driver driver(options);
    driver.WaitUntil([] { return Scenes().Current() == "Main1" && !UIMgr::IsShowing("LoadingPanel"); }, 30);
    // Stalls, the bar and the vending machine have no panel until they stand.
    economy::StallPurchase(12013).Grant();
    if (std::string_view(panel) != "AreaUnlockPanel") {
        for (const int area : {config::APPConst::btAreaId, config::APPConst::kejAreaId})
            economy::AreaPurchase(area).Grant();
        driver.Wait(5);
    }
    for (auto _ : state) {
        UIMgr::ShowPanel(panel, drive::TypicalPayload(panel));
        driver.Frames(1);
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const char* panel : {"RepastPanel", "ToiletPanel", "KitchenPanel", "BuffetPanel", "ReceptionPanel",
                              "StallPanel", "BarPanel", "ColaMachinePanel", "AreaUnlockPanel", "ReplenishmentPanel",
                              "FoodUpgradePop", "ExplainPanel", "BenefitPanel", "ChairPanel", "CookPanel"}) {
        benchmark::RegisterBenchmark(fmt::format("FirstOpening/{}", panel).c_str(), FirstOpening, panel)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace screens
