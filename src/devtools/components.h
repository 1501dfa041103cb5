// Lets content name the developers' components.
#pragma once

namespace devtools {

void RegisterDevtoolComponents();
/// The debug overlay, the switch panel and the log console, which only --developer brings.
void LoadDeveloperTools();

}  // namespace devtools
