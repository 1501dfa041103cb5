/*
 * Turns the device's locale into one of the game's language codes by comparing prefixes from the
 * top of a table. The four traditional Chinese prefixes have to stay above the plain "zh_", which
 * would otherwise take their locales: "zh_TW" is traditional, while "zh_CN" falls through to
 * simplified.
 */
#include "framework/language/device_language.h"

#include "engine/platform/device.h"

namespace framework {

DeviceLanguage CurrentDeviceLanguage() {
    using enum DeviceLanguage;
    // The first match counts.
    static constexpr std::pair<std::string_view, DeviceLanguage> kLocales[] = {{"zh_TW_", ChineseTraditional},
                                                                               {"zh_HK_", ChineseTraditional},
                                                                               {"zh_MO_", ChineseTraditional},
                                                                               {"zh_Hant_", ChineseTraditional},
                                                                               {"zh_", ChineseSimplified},
                                                                               {"fr_", French},
                                                                               {"de_", German},
                                                                               {"id_", Indonesian},
                                                                               {"ja_", Japanese},
                                                                               {"ko_", Korean},
                                                                               {"pt_", Portuguese},
                                                                               {"es_", Spanish},
                                                                               {"th_", Thai}};
    // The added underscore lets a bare "fr" match "fr_". As each prefix ends in one too, a longer
    // code such as "kok" isn't taken for "ko".
    const std::string locale = Device::Locale() + "_";
    for (const auto& [prefix, language] : kLocales) {
        if (locale.starts_with(prefix)) return language;
    }
    // Hindi and Malay locales end here as well, so a caller that wants them must check for them
    // first.
    return English;
}

}  // namespace framework
