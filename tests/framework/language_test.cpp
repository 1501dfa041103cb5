/*
 * Loads small made-up language packages and checks which table, texts and fonts the game ends up
 * with. The fixture stores a table and an empty font for each language, and the first text of each
 * table is the table's own name, so reading that text tells which table is loaded. The saved
 * choice lives in the player record, apart from the loaded table, and the tests compare the two.
 * Parsing is also tested alone, without the fixture.
 */
#include "engine/platform/device.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "framework/base/event_manager.h"
#include "framework/components.h"
#include "framework/language/game_com_setting.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "framework/startup/globe_function.h"
#include "services/local/local_modules.h"
#include "support/package_test.h"

namespace framework {
namespace {

class LanguageTest : public PackageTest {
protected:
    LanguageTest() {
        RegisterFrameworkComponents();
        for (const Language& language : kLanguages) {
            // The leading 7 is no list and is skipped. References count sheets from 1 and rows
            // from 0, so 1:0 is the table's name, 1:1 the pattern with two places, and sheet 2
            // holds an empty text and "12".
            Store(language.table, "txt.text",
                  fmt::format(R"([7, ["{}", "{{0}} of {{1}}"], [null, 12]])", language.table));
            Store(language.font, "font", AsText(Font::Encode({}, "")));
        }
        NewRecord();
    }

    void Store(std::string_view name, std::string_view extension, std::string_view contents) {
        AddPackage(name, {{fmt::format("{}.{}", name, extension), ToBytes(contents)}});
    }
    // A blank record with new settings, so that no language chosen earlier carries over.
    static void NewRecord() {
        PlayerDataMgr::SetRecord(std::make_shared<PlayerData>(PlayerData::Blank()));
        PlayerDataMgr::Record().gameComSettingSer = std::make_shared<GameComSettingSer>();
    }
    static int SavedCode() { return PlayerDataMgr::Record().gameComSettingSer->sLanguageIndex; }
    static std::string LoadedTable() { return LanguageMgr::GetTranstion(1, 0); }
};

TEST_F(LanguageTest, ReferencesResolveOrSayWhyNot) {
    LanguageMgr::InitLanguage();
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 1), "{0} of {1}");
    EXPECT_EQ(LanguageMgr::GetTranstion(std::vector{1, 1}, 3, "8"), "3 of 8");
    EXPECT_THAT(LanguageMgr::GetLanguageArr(2), testing::ElementsAre("", "12"));
    // A lone -1 stands for no text: it gives an empty string and raises no fault, unlike the lone
    // 3 below.
    EXPECT_EQ(LanguageMgr::GetTranstion(std::vector{-1}), "");
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    // In order: no numbers, just one number, sheet 0 although sheets start at 1, a sheet past the
    // last, a row past the last, and a pattern with two places given one argument.
    const std::pair<std::vector<int>, const char*> kBad[] = {{{}, "数组为空"}, {{3}, "多语言数组长度不对"},
                                                             {{0, 0}, "0:0"},  {{3, 0}, "3:0"},
                                                             {{1, 2}, "1:2"},  {{1, 1}, "1:1"}};
    for (const auto& [reference, message] : kBad) {
        const LogCapture log;
        EXPECT_EQ(LanguageMgr::GetTranstion(reference, "one argument"), "多语言错误!");
        EXPECT_TRUE(log.Contains(message)) << message;
        // Taking the faults also empties the list, so each round counts only its own.
        EXPECT_EQ(TakeFaults().size(), 1u);
    }
}

TEST_F(LanguageTest, TheDeviceDecidesFirstAndMalayAndHindiAlways) {
    const std::tuple<const char*, int, const char*, const char*> kCases[] = {{"zh_TW", 41, "CHTFont", "DEFont"},
                                                                             {"it_IT", 10, "ENFont", "DEFont"},
                                                                             {"ms_MY", 0, "MSFont", "MSFont"},
                                                                             {"hi_IN", 19, "HIFont", "HIFont"}};
    for (const auto& [locale, code, first, afterChoice] : kCases) {
        // Each round ends with German saved, so the next needs a new record for the device's
        // locale to decide again.
        NewRecord();
        Device::SetLocale(locale);
        services::InstallDeviceModule();
        LanguageMgr::InitLanguage();
        EXPECT_EQ(SavedCode(), code);
        EXPECT_EQ(LoadedTable(), first);
        GameComSetting::Instance().ChangeLanguage(DeviceLanguage::German);
        // The choice is saved as 15 for every locale, even where the table doesn't follow: with
        // ms_MY and hi_IN the saved code and the loaded table differ from here on.
        EXPECT_EQ(SavedCode(), 15);
        EXPECT_EQ(LoadedTable(), afterChoice);
    }
}

TEST_F(LanguageTest, ABrokenTableLeavesTheOneBefore) {
    LanguageMgr::LoadLanguage(DeviceLanguage::Chinese);
    const LogCapture log;
    // The first is valid JSON but no list, the second breaks off inside a text. Either way the
    // Chinese table loaded above must stay in use.
    for (const char* broken : {"{}", "[[\"cut"}) {
        Store("DEFont", "txt.text", broken);
        LanguageMgr::LoadLanguage(DeviceLanguage::German);
        EXPECT_EQ(LoadedTable(), "CNFont");
    }
    EXPECT_TRUE(log.Contains("加载语言表失败:"));
}

// Texts are read straight into the table; a sheet that holds more than texts still reads as its document would.
TEST(LanguageTables, ReadEveryValueAsItsText) {
    using Sheets = std::vector<std::vector<std::string>>;
    // Top-level values that are no lists vanish, while an empty list stays as an empty sheet.
    // Inside a sheet null becomes an empty text, numbers are written anew (2.50 as "2.5", 1e3 as
    // "1000.0"), and nested lists or objects become compact JSON.
    const std::pair<const char*, Sheets> kTables[] = {
        {R"([])", {}},
        {R"([["a\nb", null, 12, -3, 2.50, 1e3, true], "skipped", {"x": [1]}, [], 4])",
         {{"a\nb", "", "12", "-3", "2.5", "1000.0", "true"}, {}}},
        {R"([["before"], [["inner"], {"k": 1}, "after"]])", {{"before"}, {R"(["inner"])", R"({"k":1})", "after"}}},
    };
    for (const auto& [json, sheets] : kTables) {
        const std::optional<LanguageData> table = ParseLanguageTable(json);
        ASSERT_TRUE(table) << json;
        EXPECT_EQ(table->LanguageArray, sheets) << json;
    }
    // Valid JSON that isn't a list gives an empty result; malformed JSON, including a second
    // document after the first, throws instead.
    for (const char* notATable : {R"({"a": [["b"]]})", "7", R"("text")"}) EXPECT_FALSE(ParseLanguageTable(notATable));
    for (const char* broken : {"", "[[\"cut", "[1,]", "[] []"}) {
        EXPECT_THAT([&] { ParseLanguageTable(broken); }, FailsWith("not JSON")) << broken;
    }
}

TEST_F(LanguageTest, TextsAndFontsFollowAChange) {
    // The label exists before any language is loaded, so it has to keep its own text until
    // InitLanguage and then pick up 1:0 within a frame.
    const auto label = Build("<node><Text text='early'/><LocalText key='1 0'/><AutoSetFont/></node>")->Get<Text>();
    EXPECT_EQ(label->GetText(), "early");
    LanguageMgr::InitLanguage();
    Frames(1);
    EXPECT_EQ(label->GetText(), "ENFont");

    std::string heard;
    // The text is read during the event itself, so the label must already have changed when this
    // later listener is called.
    Events().RegisterEvent(EventKey::LanguageChange, label, [&](const Payload&) { heard = label->GetText(); });
    for (const auto& [row, font] : {std::pair{7, "Korea"}, {11, "Arial"}, {8, "France"}, {13, "CN"}}) {
        GameComSetting::Instance().ChangeLanguage(LanguageAtRow(row));
        EXPECT_EQ(heard, LanguageOf(LanguageAtRow(row)).table);
        GlobeFunction::Instance().OnLanguageChange.Raise();
        label->node->SetActive(false);
        label->node->SetActive(true);
        EXPECT_EQ(label->GetFont()->name, font);
    }
}

TEST_F(LanguageTest, EachRowOfTheListHasItsOwnFont) {
    // The fifteen rows are written identically, so only a row's place in the list can decide its
    // font. The label sits one node deeper than its row.
    const Handle<Node> list = Build(R"(<node><repeat count="15">
        <node><node><Text/><AutoSetFont UseFontByCountry="true"/></node></node></repeat></node>)");
    Frames(1);
    std::string fonts;
    for (const Handle<Text> label : list->GetAllInChildren<Text>()) fonts += label->GetFont()->name + " ";
    EXPECT_EQ(fonts, "Arial CN CN CN Thai France France Arial Korea France France France Hindi CN Arial ");
}

}  // namespace
}  // namespace framework
