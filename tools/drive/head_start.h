// Shortcuts past the hours of play that a test, a benchmark or a picture isn't about.
#pragma once

#include "app/game.h"

namespace drive {

/// As if the tutorial were over, with its stall built and no later guide to come. Customers arrive from then on.
void SkipTutorial();

enum class Built { New, Half, Full };

/// Saves a game in `options.dataDir` that is past the tutorial, in that chapter, and built up that far.
void PrepareSave(app::GameOptions options, int chapter, Built built);

}  // namespace drive
