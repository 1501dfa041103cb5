// The thirteen languages, with each one's table of texts and its font.
#pragma once

#include <array>

#include "framework/language/device_language.h"

namespace framework {

inline constexpr const char* kBuiltInFont = "Arial";

struct Language {
    DeviceLanguage code;
    const char* table;
    /// For the language's own row in the settings.
    const char* font;
    /// Picks the regional forms of characters.
    const char* tag;
};

/// In the order of the settings' list.
inline constexpr std::array<Language, 13> kLanguages{{
    {DeviceLanguage::ChineseSimplified, "CNFont", "CN", "zh-Hans"},
    {DeviceLanguage::English, "ENFont", "CN", "en"},
    {DeviceLanguage::ChineseTraditional, "CHTFont", "CN", "zh-Hant"},
    {DeviceLanguage::Thai, "ThaiFont", "Thai", "th"},
    {DeviceLanguage::Indonesian, "IDFont", "France", "id"},
    {DeviceLanguage::French, "REFont", "France", "fr"},
    {DeviceLanguage::Japanese, "JAFont", kBuiltInFont, "ja"},
    {DeviceLanguage::Korean, "KOFont", "Korea", "ko"},
    {DeviceLanguage::Spanish, "ESFont", "France", "es"},
    {DeviceLanguage::Portuguese, "PTFont", "France", "pt"},
    {DeviceLanguage::German, "DEFont", "France", "de"},
    {DeviceLanguage::Hindi, "HIFont", "Hindi", "hi"},
    {DeviceLanguage::Malay, "MSFont", "CN", "ms"},
}};

/// English for a code that the game doesn't speak.
const Language& LanguageOf(DeviceLanguage code);
/// Any row outside the list means the device's own language.
DeviceLanguage LanguageAtRow(int row);

}  // namespace framework
