/*
 * Lets the player switch music and sound effects and pick a language. Taps go straight to
 * MusicMgr, and ShowSwitches then redraws the buttons from its state, so the panel keeps no copy
 * of its own. The audio settings are saved when the panel hides, while a language takes effect as
 * soon as it is picked.
 */
#include "screens/main/profile/setting_panel.h"

#include "config/tables/chapters.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/game_com_setting.h"
#include "framework/language/languages.h"
#include "framework/startup/globe_function.h"

namespace screens {

void SettingPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(MusicON_btn, MusicOFF_btn, SoundON_btn, SoundOFF_btn, language);
}

void SettingPanel::OnInit() {
    // The list is filled before SwitchLanguage is subscribed, so filling it cannot change the
    // language.
    InitDropDown();
    language->onValueChanged.Add(this, &SettingPanel::SwitchLanguage);
    // The ON button shows while music plays, so tapping it passes true to close the music; OFF
    // passes false to open it again.
    MusicON_btn->onClick.Add(this, [this] { BGM_On(true); });
    MusicOFF_btn->onClick.Add(this, [this] { BGM_On(false); });
    SoundON_btn->onClick.Add(this, [this] { ME_On(true); });
    SoundOFF_btn->onClick.Add(this, [this] { ME_On(false); });
}

void SettingPanel::InitDropDown() {
    std::vector<std::string> names;
    for (const auto& row : config::LanguageName_DataBase::All()) names.push_back(row.languageName);
    language->SetOptions(std::move(names));
    SwitchText(GameComSetting::Instance().languageIndex);
}

void SettingPanel::OnShow(const PanelPayload&) {
    ShowSwitches();
    SwitchText(GameComSetting::Instance().languageIndex);
}

void SettingPanel::OnHide() {
    MusicMgr::Instance().SavePlayerSetting();
}

void SettingPanel::SwitchText(DeviceLanguage systemLanguage) {
    // The entry's distance from the start of kLanguages is its row, so LanguageOf has to return a
    // reference into that array, and the dropdown's names must be in the same order.
    language->SetValue(static_cast<int>(&LanguageOf(systemLanguage) - kLanguages.data()));
}

void SettingPanel::SwitchLanguage(int index) {
    GameComSetting::Instance().ChangeLanguage(LanguageAtRow(index));
    // Raised after the change, so that listeners read the new language.
    GlobeFunction::Instance().OnLanguageChange.Raise();
    PlaySound("c_shop_tab");
}

void SettingPanel::BGM_On(bool isPause) {
    MusicMgr::Instance().SetCloseBG(isPause);
    ShowSwitches();
}

void SettingPanel::ME_On(bool isPause) {
    MusicMgr::Instance().SetCloseEff(isPause);
    ShowSwitches();
}

// One button of each pair is active at a time, as both follow the same flag.
void SettingPanel::ShowSwitches() {
    const MusicMgr& music = MusicMgr::Instance();
    MusicON_btn->node->SetActive(!music.IsCloseBG());
    MusicOFF_btn->node->SetActive(music.IsCloseBG());
    SoundON_btn->node->SetActive(!music.IsCloseEff());
    SoundOFF_btn->node->SetActive(music.IsCloseEff());
}

}  // namespace screens
