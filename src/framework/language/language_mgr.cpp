/*
 * Loads the table of texts for the player's language and answers lookups in it by sheet and index.
 * LoadLanguage parses a table, swaps it into the shared State, sets the plural rule and only then
 * raises onLoaded. Parsing streams through SheetReader and falls back to a whole document for
 * nested values. A bad reference in a lookup gives kErrorText instead of an exception.
 */
#include "framework/language/language_mgr.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <nlohmann/json.hpp>

#include "engine/assets/library.h"
#include "engine/text/font.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/game_com_setting.h"
#include "framework/language/languages.h"
#include "framework/startup/globe_function.h"

namespace framework {
namespace {

constexpr int kNoText = -1;

std::string Refuse(LogKind kind, std::string_view message) {
    Log(kind, message);
    ReportFault(fmt::format("bad text reference: {}", message));
    return LanguageMgr::kErrorText;
}

// A missing file or bad JSON is an Error, which LoadLanguage logs; JSON without an outer array
// gives an empty result, which it passes over quietly.
std::optional<LanguageData> ReadTable(const std::string& name) {
    AssetMgr& assets = AssetMgr::Instance();
    const auto file = assets.LoadAsset<TextAsset>(name, name + AB_ResFilePath::LanguageSuffix);
    assets.UnloadAsset(name);
    if (!file) Fail("{} can't be read", name);
    return ParseLanguageTable(file->text);
}

}  // namespace

namespace {

/// Reads the sheets straight into the table, as building the whole document first takes most of the frame that
/// changes the language. A sheet that holds more than texts is left to the document.
class SheetReader : public nlohmann::json_sax<nlohmann::json> {
public:
    LanguageData table;
    // isTable says that the outermost value is an array. Both other flags mean that the parse
    // stopped early, but only broken means bad JSON.
    bool isTable = false, needsDocument = false, broken = false;

    bool null() override { return Text(""); }
    bool boolean(bool value) override { return Text(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Text(nlohmann::json(value).dump()); }
    bool number_unsigned(number_unsigned_t value) override { return Text(nlohmann::json(value).dump()); }
    bool number_float(number_float_t value, const string_t&) override { return Text(nlohmann::json(value).dump()); }
    bool string(string_t& value) override { return Text(std::move(value)); }
    bool binary(binary_t& value) override { return Text(nlohmann::json(value).dump()); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        broken = true;
        return false;
    }

private:
    // Texts lie at depth 2 inside a sheet: [["a", 5]] gives "a" and "5". Values elsewhere are
    // skipped, and true keeps the parse going.
    bool Text(std::string text) {
        if (depth == 2 && inSheet) table.LanguageArray.back().push_back(std::move(text));
        return true;
    }
    bool Open(bool isArray) {
        // A list or object where a text belongs, as in [["a", [1]]]. Returning false ends the
        // parse without a call to parse_error, so broken stays false and ParseLanguageTable turns
        // to the document.
        if (depth == 2 && inSheet) {
            needsDocument = true;
            return false;
        }
        if (depth == 0) isTable = isArray;
        // Only an array directly inside the outer one becomes a sheet. An object there is skipped
        // and takes no sheet number, just as in the document path.
        if (depth == 1 && isArray && isTable) {
            inSheet = true;
            table.LanguageArray.emplace_back();
        }
        ++depth;
        return true;
    }
    bool Close() {
        if (--depth == 1) inSheet = false;
        return true;
    }

    int depth = 0;
    bool inSheet = false;
};

}  // namespace

std::optional<LanguageData> ParseLanguageTable(std::string_view json) {
    SheetReader reader;
    nlohmann::json::sax_parse(json, &reader);
    if (reader.broken) Fail("the table is not JSON");
    if (!reader.needsDocument) return reader.isTable ? std::optional(std::move(reader.table)) : std::nullopt;

    // Starts again from the beginning, as the reader stopped at the first nested value; a syntax
    // error after that point shows up only here.
    const auto sheets = nlohmann::json::parse(json, nullptr, false);
    if (sheets.is_discarded()) Fail("the table is not JSON");
    if (!sheets.is_array()) return std::nullopt;
    LanguageData table;
    for (const nlohmann::json& sheet : sheets) {
        if (!sheet.is_array()) continue;
        std::vector<std::string>& texts = table.LanguageArray.emplace_back();
        for (const nlohmann::json& each : sheet) {
            // Null becomes an empty text, so that the indices after it still hold. Nested values
            // become their JSON text.
            texts.push_back(each.is_string() ? each.get<std::string>() : each.is_null() ? "" : each.dump());
        }
    }
    return table;
}

PluralRule PluralRuleOf(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    // Shared, so that copies of the returned function keep the same ICU rules alive.
    std::shared_ptr<const icu::PluralRules> rules(U_SUCCESS(status) ? icu::PluralRules::forLocale(locale, status)
                                                                    : nullptr);
    if (U_FAILURE(status) || !rules) return EnglishPlural;
    // Gives the category's name: 1.5 is "one" in French but "other" in English.
    return [rules](double number) {
        std::string category;
        return rules->select(number).toUTF8String(category);
    };
}

LanguageMgr& LanguageMgr::State() {
    return Service<LanguageMgr>();
}

void LanguageMgr::InitLanguage() {
    LoadLanguage(GetPlayerLauguage());
}

DeviceLanguage LanguageMgr::GetPlayerLauguage() {
    GameComSetting& setting = GameComSetting::Instance();
    // Reads the record afresh on each call, as an earlier call may have come before there was one.
    setting.Init();
    // These two checks beat the stored choice: with French saved, a yes here still gives Malay.
    if (GlobeFunction::Instance().IsMalaysiaLanguage()) return DeviceLanguage::Malay;
    if (GlobeFunction::Instance().IsIndiaLanguage()) return DeviceLanguage::Hindi;
    return setting.languageIndex;
}

void LanguageMgr::LoadLanguage(DeviceLanguage code) {
    const Language& language = LanguageOf(code);
    State().loadLuanguageName = language.table;
    try {
        std::optional<LanguageData> table = ReadTable(language.table);
        // The old texts, tag and plural rule stay together, and onLoaded isn't raised.
        if (!table) return;
        State().languageData = std::move(*table);
    } catch (const Error& error) {
        return LogError(fmt::format("加载语言表失败:{}", error.what()));
    }
    SetTextLanguage(language.tag);
    // Has to be set before the signal, since LocalText formats its text again as soon as that is
    // raised.
    State().plural = PluralRuleOf(language.tag);
    State().onLoaded.Raise();
}

std::string LanguageMgr::GetTranstionList(int index1, int index2, Arguments pObjects) {
    const std::span<const std::string> sheet = GetLanguageArr(index1);
    try {
        // A missing sheet arrives as an empty span, so this check catches it too. The Error ends
        // in the catch below, as does one from FormatList.
        if (index2 < 0 || index2 >= std::ssize(sheet)) Fail("there is no such text");
        return pObjects.empty() ? sheet[index2] : FormatList(sheet[index2], pObjects, State().plural);
    } catch (const Error&) {
        return Refuse(LogKind::Warning, fmt::format("找不到多语言下标：{}:{},或者参数错误,请检查！", index1, index2));
    }
}

std::string LanguageMgr::GetTranstionList(Reference languageArray, Arguments pObjects) {
    if (languageArray.empty()) return Refuse(LogKind::Error, "数组为空");
    // Stands before the length check, so that a lone -1 passes as no text.
    if (languageArray[0] == kNoText) return {};
    if (languageArray.size() != 2) return Refuse(LogKind::Error, "多语言数组长度不对");
    return GetTranstionList(languageArray[0], languageArray[1], pObjects);
}

std::string LanguageMgr::GetTran(std::string_view str, Reference languageArray, Arguments pObjects) {
    return languageArray.empty() ? fmt::format("|{}", str) : GetTranstionList(languageArray, pObjects);
}

// The span looks into the loaded table, so it mustn't be kept across a LoadLanguage. Sheet 6 is
// sheets[5].
std::span<const std::string> LanguageMgr::GetLanguageArr(int index) {
    const auto& sheets = State().languageData.LanguageArray;
    if (index < 1 || index > std::ssize(sheets)) return {};
    return sheets[index - 1];
}

}  // namespace framework
