// Second Helping, in a window.
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/stop_box.h"
#include "build_settings.h"
#include "engine/audio/speaker.h"
#include "engine/core/error.h"
#include "engine/platform/device.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace app {
namespace {

constexpr const char* kTitle = "Second Helping";
constexpr const char* kProgram = "second-helping";

/// Fills in the options as it goes, so that a stop can be told in the player's language.
void Play(GameOptions& options, const std::string& size) {
    options.locale = Device::UserLocale();
    Window window(kTitle, size.empty() ? std::nullopt : std::optional(ParseSize(size)));
    if (options.dataDir.empty()) options.dataDir = Device::UserDataFolder(kProgram);
    options.seed = std::random_device()();
    options.clock.reset();
    options.size = window.ViewSize();
    Game game(options);
    Service<Speaker>().SwitchOn();
    RunUntilClosed(window);
    game.Quit();
}

int Run(int count, char** arguments) {
    GameOptions options;
    std::string size;
    CLI::App parser("Second Helping: run a food hall, and keep everyone coming back for more.", kProgram);
    parser.add_option("--data-dir", options.dataDir, "Keep saves here, not in ~/.local/share/second-helping")
        ->type_name("DIR");
    parser.add_option("--size", size, "The window's size, such as 450x800")->type_name("WxH");
    parser.add_flag("--developer", options.developer, "Switch on the developer tools");
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    parser.set_version_flag("--version", fmt::format("{} {}", kTitle, build::kVersion));
    CLI11_PARSE(parser, count, arguments);
    try {
        Play(options, size);
        return 0;
    } catch (const std::exception& error) {
        const std::string said = fmt::format("{}: {}.", kProgram, error.what());
        fmt::print(stderr, "{}\n", said);
        // Started from the desktop, the player sees no terminal.
        engine::ShowFatalError(kTitle, StopBoxText(error, options).value_or(said), said);
        return 1;
    }
}

}  // namespace
}  // namespace app

int main(int count, char** arguments) {
    try {
        return app::Run(count, arguments);
    } catch (...) {
        // Telling of the stop failed too; the status still says it.
        return 1;
    }
}
