// The texts of the player's language. A text is named by its sheet, from 1, and its index there, from 0.
//
//     title->SetText(LanguageMgr::GetTranstion(6, 1));
//     info->SetText(LanguageMgr::GetTranstion(row->Info, level, price));
#pragma once

#include <vector>

#include "engine/core/format.h"
#include "engine/core/signal.h"
#include "namespaces.h"

namespace framework {

enum class DeviceLanguage;

struct LanguageData {
    std::vector<std::vector<std::string>> LanguageArray;
};

class LanguageMgr {
public:
    /// [sheet, index], or a first element of -1 for no text.
    using Reference = std::span<const int>;
    using Arguments = std::span<const FormatArg>;

    /// What a bad reference shows. It is also logged, and recorded as a fault.
    static constexpr const char* kErrorText = "多语言错误!";

    static LanguageMgr& State();

    static void InitLanguage();
    static DeviceLanguage GetPlayerLauguage();
    /// A table that can't be read leaves the one before it in place.
    static void LoadLanguage(DeviceLanguage code);
    static void SwitchLanguage(DeviceLanguage code) { LoadLanguage(code); }

    /// Arguments fill {0}, {1} and so on; without any, the text comes as it is written.
    template <class... Args>
    static std::string GetTranstion(int index1, int index2, const Args&... pObjects) {
        return GetTranstionList(index1, index2, std::initializer_list<FormatArg>{FormatArg(pObjects)...});
    }
    template <class... Args>
    static std::string GetTranstion(Reference languageArray, const Args&... pObjects) {
        return GetTranstionList(languageArray, std::initializer_list<FormatArg>{FormatArg(pObjects)...});
    }
    static std::string GetTranstionList(int index1, int index2, Arguments pObjects);
    static std::string GetTranstionList(Reference languageArray, Arguments pObjects);

    /// Without a reference, `str` marked as untranslated.
    static std::string GetTran(std::string_view str, Reference languageArray, Arguments pObjects = {});
    /// Empty if there is no such sheet.
    static std::span<const std::string> GetLanguageArr(int index);

    LanguageData languageData;
    std::string loadLuanguageName;
    /// The loaded language's, for the texts' plural cases.
    PluralRule plural = EnglishPlural;
    /// Raised whenever the table has been replaced, the first time too.
    Signal<> onLoaded;
};

/// ICU's rules for a tag such as "fr" or "zh-Hans"; English's if it has none.
PluralRule PluralRuleOf(const std::string& tag);

/// The sheets of a table file, or none if it holds no array. An Error if it isn't JSON.
std::optional<LanguageData> ParseLanguageTable(std::string_view json);

}  // namespace framework
