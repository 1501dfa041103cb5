/*
 * Looks languages up by code or by row, with a fallback for both.
 */
#include "framework/language/languages.h"

namespace framework {

const Language& LanguageOf(DeviceLanguage code) {
    if (code == DeviceLanguage::Chinese) return LanguageOf(DeviceLanguage::ChineseSimplified);
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    // The recursion ends because English is itself in the table; without that row it wouldn't.
    return found != kLanguages.end() ? *found : LanguageOf(DeviceLanguage::English);
}

DeviceLanguage LanguageAtRow(int row) {
    return row >= 0 && row < std::ssize(kLanguages) ? kLanguages[row].code : CurrentDeviceLanguage();
}

}  // namespace framework
