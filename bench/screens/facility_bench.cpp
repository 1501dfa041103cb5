#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/typical_payloads.h"
#include "economy/purchases/purchases.h"
#include "engine/world/scenes.h"
#include "framework/language/game_com_setting.h"
#include "framework/panels/ui_mgr.h"
#include "support/temp_folder.h"

namespace screens {
namespace {

// The frame in which a panel is made, filled and laid out for the first time. The budget is 8 ms.
void FirstOpening(benchmark::State& state, const char* panel, framework::DeviceLanguage language) {
    const TempFolder folder;
    app::GameOptions options;
    options.dataDir = folder.path;
    drive::Driver driver(options);
    driver.WaitUntil([] { return Scenes().Current() == "Main1" && !UIMgr::IsShowing("LoadingPanel"); }, 30);
    framework::GameComSetting::Instance().ChangeLanguage(language);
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
    const auto add = [](const std::string& name, const char* panel, framework::DeviceLanguage language) {
        benchmark::RegisterBenchmark(name.c_str(), FirstOpening, panel, language)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMillisecond);
    };
    for (const char* panel : {"RepastPanel", "ToiletPanel", "KitchenPanel", "BuffetPanel", "ReceptionPanel",
                              "StallPanel", "BarPanel", "ColaMachinePanel", "AreaUnlockPanel", "ReplenishmentPanel",
                              "FoodUpgradePop", "ExplainPanel", "BenefitPanel", "ChairPanel", "CookPanel"}) {
        add(fmt::format("FirstOpening/{}", panel), panel, framework::DeviceLanguage::English);
    }
    // Japanese lines break between phrases, which takes the most work of any language.
    for (const char* panel : {"StallPanel", "ColaMachinePanel"}) {
        add(fmt::format("FirstOpening/{}/Japanese", panel), panel, framework::DeviceLanguage::Japanese);
    }
    return true;
}();

}  // namespace
}  // namespace screens
