/*
 * Feeds table rows to the baking tools and checks what comes out or which complaint is raised.
 * Small rows written as markup are baked and read back as the game's tables. The shipped tables
 * serve as a sound base, of which each case damages one cell in a copy and expects a message
 * naming that place. A further test sweeps the rounding of prices.
 */
#include "bake/balance/curves.h"
#include "bake/balance/icons.h"
#include "bake/balance/rules.h"
#include "bake/balance/table_baker.h"
#include "config/catalogue.h"
#include "config/tables/stalls.h"
#include "engine/platform/device.h"
#include "project_folder.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Balance : public EngineTest {
protected:
    // Wraps the rows in a tables element for the given chapter, parses them under the name
    // test.xml, which the error messages repeat, and bakes the stage table of chapter 2. Strings
    // met on the way gather in `texts`.
    void BakeStages(std::string_view rows, std::string_view chapter = "2") {
        TableSources sources;
        sources.Add(Markup::Parse(fmt::format("<tables chapter='{}'>{}</tables>", chapter, rows), "test.xml"));
        TableJson(*config::FindTable("StallLevel_2_Data"), sources.Of("StallLevel", 2), texts);
    }

    TableTexts texts;
};

TEST_F(Balance, RowsReachTheGameWithTheirColumnsTypes) {
    BakeStages(
        R"(<StallLevel ID="7" bz='a "b" \' BuildPrice="123456789012345678901234567890" foodName="Pie" foodIntro="-1"/>
                  <StallLevel ID="8" bz="12" foodName="2 for 1" foodIntro="Pie | Hot\npie"/>)");
    const auto& rows = config::StallLevel_DataBase::All(2);
    // Ends the test here if a row is lost, as the lines below index both.
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0].bz, R"(a "b" \)");
    EXPECT_EQ(rows[1].bz, "12");
    // Thirty digits are more than a 64-bit integer holds, so the price must never pass through
    // one.
    EXPECT_EQ(rows[0].BuildPrice.ToString(), "123456789012345678901234567890");
    EXPECT_THAT(rows[0].foodIntro, ElementsAre(-1));
    // Four texts are written but "Pie" occurs in both rows, and it takes only one entry.
    EXPECT_EQ(texts.Sheet().size(), 3u);
    // Starts with a digit yet must be kept as text, stored as the sheet and the index in it.
    EXPECT_THAT(rows[1].foodName, ElementsAre(kTableTextSheet, texts.IndexOf("2 for 1")));
    // The bar splits the value into two texts, each with its own sheet and index, and the
    // backslash and n of the markup become a real line break.
    EXPECT_THAT(rows[1].foodIntro,
                ElementsAre(kTableTextSheet, texts.IndexOf("Pie"), kTableTextSheet, texts.IndexOf("Hot\npie")));
}

TEST_F(Balance, AMistakeInARowSaysWhereItIs) {
    // Each message is matched in part. Rows count from 1, so the unknown column of the second
    // element is reported in row 2. 3000000000 is above 2147483647, the largest 32-bit signed
    // integer.
    const std::pair<const char*, const char*> cases[] = {
        {"<StallLevel/><StallLevel level='1'/>", "test.xml:1: StallLevel_2_Data row 2, level: there is no such column"},
        {"<StallLevel ID='1.5'/>", "row 1, ID"},
        {"<StallLevel occupyPower='3000000000'/>", "row 1, occupyPower"},
        {"<StallLevel FoodSell='2.5'/>", "row 1, FoodSell"},
        {"<StalLevel/>", "there is no table StalLevel"},
        {"<AppConst GetRoses='1'/><AppConst GetRoses='2'/>", "GetRoses is set twice"}};
    for (const auto& [rows, message] : cases) EXPECT_THAT([&] { BakeStages(rows); }, FailsWith(message));
    EXPECT_THAT([&] { BakeStages("<StallLevel/>", ""); }, FailsWith("with a chapter"));
}

TEST_F(Balance, NicePricesStayCloseAndNeverFall) {
    // Steps of one percent cover 20 to 1e13. A price of 100 may become anything from 97 to 103,
    // and a dearer one must never round to less than a cheaper one.
    for (double price = 20; price < 1e13; price *= 1.01) {
        const double nice = NiceNumber(price);
        EXPECT_NEAR(nice / price, 1, 0.03);
        EXPECT_GE(NiceNumber(price * 1.01), nice);
    }
}

TEST_F(Balance, TheRulesCatchWhatWouldBreakTheGame) {
    const TempFolder folder;
    Bakery bakery(build::kProjectFolder, folder.path);
    const TableSources shipped = TableSources::Read(bakery);
    // The unchanged tables must break no rule, or the complaints below could not be put down to
    // the damage.
    ASSERT_THAT(BrokenRules(shipped), testing::IsEmpty());

    // One cell to overwrite and a part of the complaint expected for it; `row` counts from 1.
    struct Damage {
        const char* family;
        int row;
        const char *column, *value, *rule;
    };
    const Damage cases[] = {{"StallLevel", 2, "FoodMaxLevel", "50", "24 49 74 99"},
                            {"StallCapacity", 1, "occupyPower", "1", "no power"},
                            {"StallInventory", 6, "foodLevel", "90", "-1 on the last row"},
                            {"StallTime", 4, "time", "0", "above 0"},
                            {"BuildArea", 1, "IsUnLock", "1", "under a cover"},
                            {"BuildInital", 1, "AdvancedGetStars", "1 2 3", "each level"},
                            {"NormalArea", 3, "needPower", "1", "must not fall"},
                            {"RepastOrder", 2, "normalIndex", "22003 0", "its area's buildings"},
                            {"Reception", 10, "level", "10", "must read"},
                            {"ColaMachineItem", 2, "itemUnlock", "0", "must be free"},
                            {"Staff", 2, "SkillType", "1", "the code expects"},
                            {"Staff", 1, "SpInfo", "Mood +{1}", "given 1 arguments"},
                            {"CookStaff", 11, "currencyType", "1", "cost diamonds"},
                            {"CustomerNormal", 1, "InitLocal", "1 0 0", "each gender"},
                            {"CustomerNormal", 2, "BindStall", "12014 -1 -1", "isn't built"},
                            {"CustomerAttributes", 3, "goWcRatio", "0 0", "each variant"},
                            {"LoveMap", 4, "triggerConditionId1", "4 3", "two customers"},
                            {"LoveMap", 1, "buff", "0.1", "one bonus"},
                            {"TaskList", 2, "TaskParam", "12013 101", "can't be reached"},
                            {"TaskList", 2, "TaskParam", "12006 5", "no earlier mission"},
                            {"TaskList", 48, "TaskParam", "1 30", "opens with that much"},
                            {"TaskList", 37, "TaskParam", "1 0", "opens with that much"},
                            {"NewEvaluate", 21, "Eva", "Yes. | No.", "its answer"},
                            {"GuideStep", 10, "AnchorType", "0", "no target"},
                            {"RankAward", 2, "rankRange", "0", "must not fall"},
                            {"Cube", 1, "IndexPos", "1 2 3", "even number"},
                            {"StallFood", 3, "foodDesc", "", "foodDesc needs a text"},
                            {"BuildArea", 2, "desc", "0", "desc needs a text"},
                            {"Chair", 2, "effect", "14 2", "above 0 at the top"},
                            {"Chair", 5, "level", "2", "level must read 1 2 3 4"}};
    for (const Damage& damage : cases) {
        TableSources sources = shipped;
        // Of gives read-only rows, so the cast is needed to write. It changes the copy made for
        // this case, and `shipped` stays as the base for the next.
        const_cast<Rows&>(sources.Of(damage.family, 2))[damage.row - 1].Set(damage.column, damage.value);
        const std::string place = fmt::format("{} row {}: ", TableName(damage.family, 2), damage.row);
        // One message must name both the place and the rule. Others may stand beside it, since one
        // wrong cell can break several rules.
        EXPECT_THAT(BrokenRules(sources), Contains(AllOf(HasSubstr(place), HasSubstr(damage.rule)))) << place;
    }

    TableSources hungry = shipped;
    // Index 3 is the fourth row, here of chapter 1. ElementsAre allows this one complaint and no
    // other.
    const_cast<Rows&>(hungry.Of("StallLevel", 1))[3].Set("occupyPower", "5000");
    EXPECT_THAT(BrokenRules(hungry), ElementsAre(HasSubstr("short of a full restaurant")));
}

TEST_F(Balance, RowsNameOnlyPicturesTemplatesAndSoundsThatWereBaked) {
    // Points at the folder of the baked game instead of an empty temporary one, because names are
    // checked against what was baked there.
    Bakery bakery(build::kProjectFolder, Device::ReadOnlyFolder().parent_path());
    const TableSources shipped = TableSources::Read(bakery);
    CheckTableSprites(bakery, shipped);
    // Complaints found by the check are raised here, so passing this line shows that the shipped
    // rows name nothing absent.
    bakery.Flush();

    struct Damage {
        const char* family;
        int chapter, row;
        const char *column, *value, *complaint;
    };
    const Damage cases[] = {
        {"CubeItem", 1, 3, "SoundName", "c_cube_clear_0", "SoundName: there is no sound c_cube_clear_0"},
        {"StallFood", 2, 1, "FoodIcon", "c2_none", "FoodIcon: there is no sprite"},
        {"Staff", 1, 2, "Path", "nobody", "Path: there is no template nobody"}};
    for (const Damage& damage : cases) {
        TableSources sources = shipped;
        const_cast<Rows&>(sources.Of(damage.family, damage.chapter))[damage.row - 1].Set(damage.column, damage.value);
        // A new bakery for each case, so that complaints from one don't turn up in the next.
        Bakery checker(build::kProjectFolder, Device::ReadOnlyFolder().parent_path());
        CheckTableSprites(checker, sources);
        const std::string place = TableName(damage.family, damage.chapter);
        EXPECT_THAT([&] { checker.Flush(); },
                    FailsWith(fmt::format("{} row {}: {}", place, damage.row, damage.complaint)));
    }
}

}  // namespace
}  // namespace bake
