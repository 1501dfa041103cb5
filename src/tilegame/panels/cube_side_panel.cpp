/*
 * Shared helpers that tie a side panel's buttons to actions and pass its outcome on to the game's
 * main panel. Restarting and quitting both close the side panel first, then act on CubeMainPanel.
 */
#include "tilegame/panels/cube_side_panel.h"

#include "engine/ui/controls/button.h"
#include "framework/audio/music_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "tilegame/panels/cube_main_panel.h"

namespace tilegame {

void CubeSidePanel::Wire(Handle<Button> button, Action action, Bounce bounce) {
    // IsHiding is read at each tap, before the animation and the action, so a late tap does
    // neither.
    button->onClick.Add(this, [=, this] {
        if (IsHiding()) return;
        if (bounce == Bounce::Yes) BtnClickAnimation(button->node);
        action();
    });
}

void CubeSidePanel::RestartLevel() {
    Close();
    // Without a main panel on show there is no board to reset, and closing is all that happens.
    if (UIMgr::IsShowing<CubeMainPanel>()) UIMgr::GetUI<CubeMainPanel>()->OnReset();
}

void CubeSidePanel::QuitGame() {
    Close();
    UIMgr::HideUI<CubeMainPanel>();
}

void CubeSidePanel::PlayJingle(std::string_view name) {
    MusicMgr& music = MusicMgr::Instance();
    music.PlayMusicEff(name, music.popWindowVoiceAudioSource);
}

}  // namespace tilegame
