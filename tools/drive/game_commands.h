// The commands that know about chapters, panels and languages.
#pragma once

#include <functional>
#include <string>

#include "drive/commands.h"

namespace drive {

/// Runs frames until the loading screen has gone, doing `first` at the start of the first.
void WaitForChapter(Driver& driver, std::function<void()> first = {});
void EnterChapter(Driver& driver, int chapter);
void ShowPanel(Driver& driver, const std::string& name);
void HidePanel(Driver& driver, const std::string& name);

}  // namespace drive
