#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/text/paragraph.h"
#include "engine/world/world.h"
#include "framework/language/device_language.h"
#include "framework/language/language_mgr.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// Every text of a language shaped and broken into lines afresh, as a change of language does. Japanese takes the most
// work: it reads best broken between phrases.
void BreakEveryText(benchmark::State& state, framework::DeviceLanguage language) {
    const TempFolder folder;
    {
        const app::Game game({.dataDir = folder.path, .scene = "Workbench"});
        framework::LanguageMgr::LoadLanguage(language);
        ShapedText shaped;
        Paragraph paragraph;
        std::size_t lines = 0;
        for (auto _ : state) {
            for (const auto& sheet : framework::LanguageMgr::State().languageData.LanguageArray) {
                for (const std::string& text : sheet) {
                    shaped.Shape(text, *DefaultFont(), 28, true);
                    paragraph.Break(shaped, 300, 1);
                    lines += paragraph.lines.size();
                }
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    ResetEngine();
}
BENCHMARK_CAPTURE(BreakEveryText, English, framework::DeviceLanguage::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BreakEveryText, Japanese, framework::DeviceLanguage::Japanese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BreakEveryText, Chinese, framework::DeviceLanguage::ChineseSimplified)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BreakEveryText, Thai, framework::DeviceLanguage::Thai)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
