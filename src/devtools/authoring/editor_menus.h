// Finds and runs the commands that a scene's components offer.
#pragma once

#include "devtools/authoring/editor_tool.h"

namespace devtools {

/// Empty for most components.
CommandMenu MenuOf(Component& component);

/// On every component at or below `root` that offers it. An Error if none does.
void RunCommand(Handle<Node> root, std::string_view label);

}  // namespace devtools
