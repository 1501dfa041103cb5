// The words of the box that says why the game stopped, in the player's own language.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "app/game.h"

namespace app {

/// Reads the language from the saves in the options' folder, else takes the device's. None when that language's
/// texts can't be read, as when their package is the damaged one: the error's own English must then do. Leaves the
/// engine reset, as the game was by then.
std::optional<std::string> StopBoxText(const std::exception& error, const GameOptions& options);

}  // namespace app
