// One run of the game, from launch to quit. The window, the driver, tests and benchmarks all start it this way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/platform/screen.h"
#include "namespaces.h"

namespace app {

inline constexpr const char* kFirstScene = "Start";

/// The defaults give the same game every time.
struct GameOptions {
    /// Where saves and preferences go.
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    /// The start of a clock that moves only with frames; none for the real one.
    std::optional<DateTime> clock = DateTime::Of(2026, 1, 5, 9);
    glm::ivec2 size{Screen::kReferenceWidth, Screen::kReferenceHeight};
    std::string locale = "en_US";
    bool developer = false;
    /// Native modules to do without, by class name.
    std::vector<std::string> absentModules;
    /// Empty for a world with nothing in it.
    std::string scene = kFirstScene;
};

/// Only one exists at a time. Frames are up to its owner: GetWorld().Update(seconds).
class Game {
public:
    /// Forgets whatever ran before, and wakes the first scene. An Error if it can't.
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    /// Quits. The faults stay on record.
    ~Game();

    /// As closing the window does: the game loses the focus, which saves it, and then hears that it is ending.
    /// An Error, for the player to be told, if that last save failed.
    void Quit();
};

/// "720x1280". An Error if it isn't a size that can be drawn.
glm::ivec2 ParseSize(std::string_view text);

}  // namespace app
