// Runs the world in a window, in real time.
#pragma once

namespace engine {

class Window;

/// Returns once the window is closed. Minimising loses the focus; working in another window doesn't.
void RunUntilClosed(Window& window);

}  // namespace engine
