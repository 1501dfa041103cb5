#include <nlohmann/json.hpp>

#include "engine/assets/library.h"
#include "engine/text/paragraph.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "support/line_rules.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace framework;

using ShippedLanguages = PlayTest;

/// The sheets as the whole document gives them: each array of the top, with null as empty and any other value as
/// written out.
std::vector<std::vector<std::string>> SheetsOfDocument(std::string_view json) {
    std::vector<std::vector<std::string>> sheets;
    for (const nlohmann::json& sheet : nlohmann::json::parse(json)) {
        if (!sheet.is_array()) continue;
        std::vector<std::string>& texts = sheets.emplace_back();
        for (const nlohmann::json& each : sheet) {
            texts.push_back(each.is_string() ? each.get<std::string>() : each.is_null() ? "" : each.dump());
        }
    }
    return sheets;
}

// Tables are read without building their document, for speed; every shipped one must read as its document does,
// escapes, placeholders and right-to-left marks included.
TEST_F(ShippedLanguages, EveryShippedTableReadsAsItsDocument) {
    Start();
    for (const Language& language : kLanguages) {
        const auto file = AssetMgr::Instance().LoadAsset<TextAsset>(
            language.table, std::string(language.table) + AB_ResFilePath::LanguageSuffix);
        ASSERT_TRUE(file) << language.table;
        const std::optional<LanguageData> table = ParseLanguageTable(file->text);
        ASSERT_TRUE(table) << language.table;
        EXPECT_GT(table->LanguageArray.size(), 1u) << language.table;
        EXPECT_EQ(table->LanguageArray, SheetsOfDocument(file->text)) << language.table;
        AssetMgr::Instance().UnloadAsset(language.table);
    }
}

TEST_F(ShippedLanguages, CountsReadRightInEveryLanguage) {
    Start();
    const std::map<std::string_view, std::array<const char*, 3>> kGuests = {
        {"zh-Hans", {"0 位客人", "1 位客人", "2 位客人"}},
        {"en", {"0 guests", "1 guest", "2 guests"}},
        {"zh-Hant", {"0 位客人", "1 位客人", "2 位客人"}},
        {"th", {"0 คน", "1 คน", "2 คน"}},
        {"id", {"0 tamu", "1 tamu", "2 tamu"}},
        {"fr", {"0 client", "1 client", "2 clients"}},
        {"ja", {"0人", "1人", "2人"}},
        {"ko", {"0명", "1명", "2명"}},
        {"es", {"0 clientes", "1 cliente", "2 clientes"}},
        {"pt", {"0 cliente", "1 cliente", "2 clientes"}},
        {"de", {"0 Gäste", "1 Gast", "2 Gäste"}},
        {"hi", {"0 मेहमान", "1 मेहमान", "2 मेहमान"}},
        {"ms", {"0 tetamu", "1 tetamu", "2 tetamu"}}};
    for (const Language& language : kLanguages) {
        LanguageMgr::LoadLanguage(language.code);
        for (int count = 0; count < 3; ++count) {
            EXPECT_EQ(LanguageMgr::GetTranstion(1, 10, count), kGuests.at(language.tag)[count]) << language.tag;
        }
        // Every plural that a translator wrote picks a case for any count.
        for (const auto& sheet : LanguageMgr::State().languageData.LanguageArray) {
            for (const std::string& text : sheet) {
                if (text.find(", plural,") == std::string::npos) continue;
                for (const int count : {0, 1, 2, 5, 21}) {
                    const FormatArg args[] = {count, count, count};
                    EXPECT_NO_THROW(FormatList(text, args, LanguageMgr::State().plural)) << text;
                }
            }
        }
    }
    EXPECT_EQ(LanguageMgr::GetTranstion(10, 41, 1), "1 mawar");
    LanguageMgr::LoadLanguage(DeviceLanguage::Hindi);
    EXPECT_THAT(LanguageMgr::GetTranstion(1, 9, 1), testing::HasSubstr("1 सिक्के में"));
    EXPECT_THAT(LanguageMgr::GetTranstion(1, 9, 1000), testing::HasSubstr("1000 सिक्कों में"));
    // The week is one word, which Chinese line breaking would split anywhere.
    for (const DeviceLanguage code : {DeviceLanguage::ChineseSimplified, DeviceLanguage::ChineseTraditional}) {
        LanguageMgr::LoadLanguage(code);
        for (const auto& sheet : LanguageMgr::State().languageData.LanguageArray) {
            for (const std::string& text : sheet) EXPECT_EQ(text.find("星期"), std::string::npos) << text;
        }
    }
    LanguageMgr::LoadLanguage(DeviceLanguage::English);
    EXPECT_EQ(LanguageMgr::GetTranstion(10, 41, 1), "1 rose");
    EXPECT_EQ(LanguageMgr::GetTranstion(10, 40, 1.5f), "A rating of 1.5 stars");
}

// Every Japanese and Chinese text, wrapped at any width from the narrowest label's to the widest panel's, keeps its
// marks on their lines, even where a word has to be split.
TEST_F(ShippedLanguages, JapaneseAndChineseLinesKeepTheirMarks) {
    Start();
    for (const DeviceLanguage code :
         {DeviceLanguage::Japanese, DeviceLanguage::ChineseSimplified, DeviceLanguage::ChineseTraditional}) {
        LanguageMgr::LoadLanguage(code);
        std::vector<std::string> wrong;
        for (const auto& sheet : LanguageMgr::State().languageData.LanguageArray) {
            for (const std::string& text : sheet) {
                engine::ShapedText shaped;
                shaped.Shape(text, *engine::DefaultFont(), 28, true);
                for (float width = 40; width <= 640; width += 8) {
                    engine::Paragraph paragraph;
                    paragraph.Break(shaped, width, 1);
                    for (const std::string& where : BreaksAgainstTheRules(paragraph.LinesOf(shaped))) {
                        wrong.push_back(fmt::format("{} in {}", where, width));
                    }
                }
            }
        }
        EXPECT_THAT(wrong, testing::IsEmpty()) << static_cast<int>(code);
    }
}

}  // namespace
}  // namespace drive
