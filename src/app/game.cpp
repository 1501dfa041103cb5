/*
 * Takes the engine from a reset state to its first scene, and down again. The constructor applies
 * the options to the device before it launches, and a failure in either step resets the engine and
 * passes the error on. Quit reports a lost last save as an Error, which the destructor swallows
 * before it clears the world and the services.
 */
#include "app/game.h"

#include "app/components.h"
#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/core/clock.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/core/stop.h"
#include "engine/platform/device.h"
#include "engine/platform/native_module.h"
#include "engine/world/scenes.h"
#include "engine/world/world.h"
#include "framework/save/save_mgr.h"
#include "framework/startup/game_mgr.h"
#include "services/local/local_modules.h"

namespace app {
namespace {

void SetUpDevice(const GameOptions& options) {
    Random::Seed(options.seed);
    if (options.clock) WallClock::Simulate(options.clock->ticks);
    Screen::Resize(options.size.x, options.size.y);
    Device::SetWritableFolder(options.dataDir);
    Device::LockWritableFolder();
    Device::SetLocale(options.locale);
    Device::SetDeveloper(options.developer);
}

void Launch(const GameOptions& options) {
    services::InstallLocalModules();
    // Follows the install, so that a module which was just put in can be taken out.
    for (const std::string& className : options.absentModules) NativeModules::Remove(className);
    RegisterComponents();
    Assets().Mount(AB_ResFilePath::GetAssetBundleDirPath(), build::kScrambleKey);
    Assets().CheckPackages(build::kPlatformFolder);
    if (!options.scene.empty()) Scenes().SwitchNow(options.scene);
    // GameMgr keeps a start-up failure as text, so it is turned into an Error here. Without a
    // scene there may be no GameMgr at all.
    if (const auto game = GameMgr::Existing(); game && !game->startUpError.empty()) Fail("{}", game->startUpError);
}

}  // namespace

Game::Game(const GameOptions& options) {
    ResetEngine();
    try {
        SetUpDevice(options);
        Launch(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the clean-up has to happen here.
        ResetEngine();
        throw;
    }
}

Game::~Game() {
    // Whoever wants to hear of a save lost at the end quits first.
    try {
        Quit();
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): a destructor can't say so; a Quit of its own can
    }
    GetWorld().ClearScene();
    GetWorld().DestroyAll();
    ResetServices();
}

void Game::Quit() {
    GetWorld().SetFocused(false);
    GetWorld().Quit();
    if (const auto saves = SaveMgr::Existing(); saves && saves->UnsavedAtQuit()) {
        FailTelling(Stop::NotSaved, "", "the game could not be saved as it closed, and its last save is kept");
    }
}

glm::ivec2 ParseSize(std::string_view text) {
    constexpr int kLeast = 64, kMost = 8192;
    const auto read = [&](std::string_view digits) {
        const std::optional<int> value = TryParseInt(digits);
        if (!value || *value < kLeast || *value > kMost) {
            Fail("\"{}\" is not a size like 720x1280, with sides from {} to {}", text, kLeast, kMost);
        }
        return *value;
    };
    // "720x1280" splits into "720" and "1280". Without an x the second side is read from an empty
    // text and refused.
    const std::size_t cross = text.find('x');
    return {read(text.substr(0, cross)), read(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace app
