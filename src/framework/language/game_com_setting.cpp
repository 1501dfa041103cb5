/*
 * Holds the language in use and keeps it in step with the code in the player record. Init reads
 * the record, or asks the device and stores the answer; ChangeLanguage goes the other way, from
 * the new code to the record, the texts and the listeners.
 */
#include "framework/language/game_com_setting.h"

#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "framework/startup/globe_function.h"

namespace framework {
namespace {

constexpr int kNotChosen = -1;

int& SavedCode() {
    return PlayerDataMgr::Record().gameComSettingSer->sLanguageIndex;
}

// Hindi and Malay are asked first because CurrentDeviceLanguage would answer English for them.
DeviceLanguage LanguageOfDevice() {
    if (GlobeFunction::Instance().IsIndiaLanguage()) return DeviceLanguage::Hindi;
    if (GlobeFunction::Instance().IsMalaysiaLanguage()) return DeviceLanguage::Malay;
    return CurrentDeviceLanguage();
}

}  // namespace

void GameComSetting::Init() {
    // The loading screen shows texts before there is a record to ask.
    const bool hasRecord = PlayerDataMgr::g_playerData != nullptr;
    // Without a record the && stops before SavedCode, which reaches into it.
    const bool chosen = hasRecord && SavedCode() != kNotChosen;
    languageIndex = chosen ? static_cast<DeviceLanguage>(SavedCode()) : LanguageOfDevice();
    // Stores the device's language on the first start, so a later change on the device no longer
    // matters here.
    if (hasRecord && !chosen) SaveData();
}

void GameComSetting::SaveData() {
    SavedCode() = static_cast<int>(languageIndex);
    LogError(fmt::format("## GameComSetting  SaveData!!!!{}", SavedCode()));
}

void GameComSetting::SetLanguageMgr(DeviceLanguage code) {
    languageIndex = code;
    LogError(fmt::format("##  SetLanguageMgr::{}", static_cast<int>(code)));
    SaveData();
}

void GameComSetting::ChangeLanguage(DeviceLanguage code) {
    LogError(fmt::format("##  ChangeLanguage::{}", static_cast<int>(code)));
    SetLanguageMgr(code);
    // Comes after the save, since InitLanguage runs Init again and takes the code from the record.
    // The event is last, so that its listeners find the new texts.
    LanguageMgr::InitLanguage();
    Events().TriggerEvent(EventKey::LanguageChange);
}

}  // namespace framework
