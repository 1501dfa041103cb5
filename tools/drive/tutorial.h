// Plays the tutorial as a newcomer does, by tapping where it points.
#pragma once

#include "drive/driver.h"

namespace drive {

/// Runs frames until the tutorial waits for a tap; false if it has ended instead. An Error if it does neither.
bool WaitForPrompt(Driver& driver);
/// Reads the line, and taps.
void AnswerPrompt(Driver& driver);
/// To its end. Does nothing if it is over already.
void PlayTutorial(Driver& driver);

}  // namespace drive
