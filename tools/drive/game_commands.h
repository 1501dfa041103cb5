// The commands that know about chapters, panels and languages.
#pragma once

#include <string>

#include "drive/commands.h"

namespace drive {

/// Runs frames until the loading screen has gone.
void WaitForChapter(Driver& driver);
void EnterChapter(Driver& driver, int chapter);
void ShowPanel(Driver& driver, const std::string& name);
void HidePanel(Driver& driver, const std::string& name);

}  // namespace drive
