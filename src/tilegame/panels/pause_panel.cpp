/*
 * Pauses the game while it is shown and offers the ways out, along with switches for music and
 * sound. Each switch is a pair of buttons of which one is visible; a tap sets the opposite state
 * in MusicMgr and swaps them. The settings are saved once, when the panel hides.
 */
#include "tilegame/panels/pause_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {

void PausePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(GoOn_btn, Reset_btn, ZhuyeBtn_btn, MusicBtn_btn, CloseMusic_btn, SoundBtn_btn, CloseSound_btn);
}

void PausePanel::OnInit() {
    Wire(GoOn_btn, [this] { GoOn_btnClick(); });
    Wire(Reset_btn, [this] { Reset_btnClick(); });
    Wire(ZhuyeBtn_btn, [this] { ZhuyeBtn_btnClick(); });
    // The button visible while music is on passes true, meaning closed. These four skip Wire
    // because ShowSwitch does the animation itself.
    MusicBtn_btn->onClick.Add(this, [this] { UpdateMusic(true); });
    CloseMusic_btn->onClick.Add(this, [this] { UpdateMusic(false); });
    SoundBtn_btn->onClick.Add(this, [this] { UpdateSound(true); });
    CloseSound_btn->onClick.Add(this, [this] { UpdateSound(false); });
}

void PausePanel::OnShow(const PanelPayload&) {
    CubeGameMgr::Instance().isPause = true;
    // Feeds the current state back through the setter, which brings the buttons into line with it.
    UpdateMusic(MusicMgr::Instance().IsCloseBG());
    UpdateSound(MusicMgr::Instance().IsCloseEff());
}

void PausePanel::OnHide() {
    MusicMgr::Instance().SavePlayerSetting();
}

void PausePanel::UpdateMusic(bool closed) {
    isOpenMusic = closed;
    MusicMgr::Instance().SetCloseBG(closed);
    ShowSwitch(MusicBtn_btn, CloseMusic_btn, closed);
}

void PausePanel::UpdateSound(bool closed) {
    isOpenSound = closed;
    MusicMgr::Instance().SetCloseEff(closed);
    ShowSwitch(SoundBtn_btn, CloseSound_btn, closed);
}

void PausePanel::ShowSwitch(Handle<Button> whileOn, Handle<Button> whileOff, bool closed) {
    whileOn->node->SetActive(!closed);
    whileOff->node->SetActive(closed);
    // Animates the button that has just appeared, since the tapped one is now hidden.
    BtnClickAnimation((closed ? whileOff : whileOn)->node);
}

void PausePanel::Reset_btnClick() {
    RestartLevel();
}

void PausePanel::ZhuyeBtn_btnClick() {
    QuitGame();
}

void PausePanel::GoOn_btnClick() {
    // Resuming clears the pause here, as OnHide leaves it alone.
    CubeGameMgr::Instance().isPause = false;
    Close();
}

}  // namespace tilegame
