// Makes the scene editor's tools known to content.
#pragma once

namespace devtools {

void RegisterAuthoringComponents();

}  // namespace devtools
