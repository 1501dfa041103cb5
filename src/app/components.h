// Makes every component of the engine and the game known to content.
#pragma once

namespace app {

void RegisterComponents();

}  // namespace app
