// What the small panels around the tile game share.
#pragma once

#include "framework/panels/ui_base.h"

namespace tilegame {

class CubeMainPanel;

class CubeSidePanel : public UIBase {
protected:
    enum class Bounce { Yes, No };

    /// Taps are ignored while the panel closes, so that a double tap never pays or collects twice.
    void Wire(Handle<Button> button, Action action, Bounce bounce = Bounce::Yes);

    /// Closes this panel and deals the current level afresh.
    void RestartLevel();
    /// Closes this panel and the game behind it.
    void QuitGame();
    /// For a sound that the next effect must not cut short.
    static void PlayJingle(std::string_view name);
};

}  // namespace tilegame
