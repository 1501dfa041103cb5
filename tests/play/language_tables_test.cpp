#include <nlohmann/json.hpp>

#include "engine/assets/library.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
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

}  // namespace
}  // namespace drive
