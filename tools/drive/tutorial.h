// Plays the tutorial as a newcomer does, by tapping where it points.
#pragma once

#include <limits>

#include "drive/driver.h"

namespace drive {

/// Runs frames until the tutorial waits for a tap; false if it has ended instead. An Error if it does neither.
bool WaitForPrompt(Driver& driver);
/// Reads the line, and taps.
void AnswerPrompt(Driver& driver);
/// To its end, or until it has answered that many prompts. Does nothing if it is over already.
void PlayTutorial(Driver& driver, int mostPrompts = std::numeric_limits<int>::max());

}  // namespace drive
