// The player's choice of language, which lives in the player record.
#pragma once

#include "framework/base/singleton.h"
#include "framework/language/device_language.h"

namespace framework {

class GameComSetting : public SingleSD<GameComSetting> {
public:
    /// Reads the choice again. On a first start it takes the device's language.
    void Init() override;
    void SaveData() override;
    std::string GetSavaDataName() override { return "GameComSetting.Data"; }

    void SetLanguageMgr(DeviceLanguage code);
    /// Stores it, loads its texts and raises LanguageChange.
    void ChangeLanguage(DeviceLanguage code);

    DeviceLanguage languageIndex = DeviceLanguage::English;
};

}  // namespace framework
