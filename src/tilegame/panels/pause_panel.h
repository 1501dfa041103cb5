// Holds the tile game's clock: the two sound switches, resume, restart and leave.
#pragma once

#include "tilegame/panels/cube_side_panel.h"

namespace tilegame {

struct PausePanelData : UIDataBase {};

class PausePanel : public CubeSidePanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    /// Escape goes back to the board; leaving takes its own button.
    Handle<Button> ClosingButton() const override { return GoOn_btn; }

    Handle<Button> GoOn_btn, Reset_btn, ZhuyeBtn_btn;
    /// Of each two, the first shows while it is on and the second while it is off.
    Handle<Button> MusicBtn_btn, CloseMusic_btn, SoundBtn_btn, CloseSound_btn;

private:
    void UpdateMusic(bool closed);
    void UpdateSound(bool closed);
    void ShowSwitch(Handle<Button> whileOn, Handle<Button> whileOff, bool closed);
    void GoOn_btnClick();
    void Reset_btnClick();
    void ZhuyeBtn_btnClick();

    /// True while it is switched off.
    bool isOpenMusic = false, isOpenSound = false;
};

}  // namespace tilegame
