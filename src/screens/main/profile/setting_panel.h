// Music, sound and language.
#pragma once

#include "framework/language/device_language.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Dropdown;
}

namespace screens {

struct SettingPanelData : UIDataBase {};

class SettingPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    void InitDropDown();
    /// Selects the language's entry.
    void SwitchText(DeviceLanguage systemLanguage);
    void SwitchLanguage(int index);
    void BGM_On(bool isPause);
    void ME_On(bool isPause);
    void ShowSwitches();

    /// Of each pair, the one that shows the state is the one to tap.
    Handle<Button> MusicON_btn, MusicOFF_btn, SoundON_btn, SoundOFF_btn;
    Handle<Dropdown> language;
};

}  // namespace screens
