// Lets content name the developers' components.
#pragma once

namespace devtools {

void RegisterDevtoolComponents();

}  // namespace devtools
