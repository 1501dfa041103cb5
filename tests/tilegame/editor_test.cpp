/*
 * Works the tile level editor by its buttons and checks the messages and files that come out. The
 * first test follows one level from marked cells through the written text to the baker, the parser
 * and a dealt game, so all of them must agree on the format. The second joins several levels into
 * one file. The last two run without a game and check which input the parser and the baker refuse.
 */
#include "bake/balance/tile_levels.h"
#include "engine/text/input_field.h"
#include "support/engine_test.h"
#include "tilegame/editor/cube_edit_tool.h"
#include "tilegame/editor/level_text.h"
#include "tilegame/tile_game_test.h"

namespace tilegame {
namespace {

class TileEditorTest : public TileGameTest {
protected:
    TileEditorTest() {
        StartIn("TileEditor");
        Wait(0.1);
    }

    // A tap toggles the cell, so marking it a second time clears it. Cell 60 of layer 2 is the
    // node "2cubeItem60/selBtn".
    void Mark(int layer, std::initializer_list<int> cells) {
        for (const int cell : cells) Tap(fmt::format("{}cubeItem{}/selBtn", layer, cell));
    }
    /// Returns the message.
    std::string Submit(std::string_view button, std::string_view level) {
        Find("levelIf")->Get<InputField>()->SetText(level);
        Tap(button);
        // Read straight after the tap, so the button's handler must have written the message by
        // then.
        return Find("logInputField")->Get<InputField>()->GetText();
    }
    static std::string Written(const char* name) { return ReadTextFile(CubeEditTool::Folder() / name); }
};

TEST_F(TileEditorTest, ALevelIsWrittenReadBackAndDealt) {
    Mark(0, {27, 26, 28});
    Tap("Btn2");
    Mark(2, {27, 28});
    // Moves the layer chosen by Btn2 alone: two steps of 40 in x and one of -45 in y, as its line
    // in the file shows.
    for (const char* shift : {"xOffBtnAdd", "xOffBtnAdd", "yOffBtnJ"}) Tap(shift);
    EXPECT_EQ(Submit("EnterBtn", "one"), "请输入正常关卡");
    // The total has to be even: 3 + 2 = 5 is refused, 6 passes, and 7 is refused further down.
    EXPECT_EQ(Submit("EnterBtn", "1"), "写入失败 方块总数为 = 5");
    Mark(2, {60});
    EXPECT_EQ(Submit("EnterBtn", "1"), "写入成功 方块总数为 = 6");
    const std::string text = Written("cubeLeave1.txt");
    // Layer 2 is written as 3, counting from one, and the cells are sorted although 27 was marked
    // before 26. The last field is the number of cells.
    EXPECT_EQ(text, "1\t1\t26_27_28\t0\t0\t3\n1\t3\t27_28_60\t80\t-45\t3\n");
    Mark(2, {61});
    EXPECT_EQ(Submit("EnterBtn", "1"), "写入失败 方块总数为 = 7");
    // A refused level leaves the earlier file untouched.
    EXPECT_EQ(Written("cubeLeave1.txt"), text);
    Mark(2, {61});

    const Element level = bake::Markup::Parse("<level file='cubeLeave1.txt' pool='4' faces='1'/>", "test.xml");
    EXPECT_EQ(bake::TileLevelRows(level, 1, CubeEditTool::Folder()).at(1).Get("IndexPos"), "27 28 60");

    StartIn("Workbench");
    config::Cube_Data::DataArray().clear();
    for (config::Cube_Property& row : ParseLevelLines(text)) {
        // The text has no field for these two, so they are set to the pool and faces of the markup
        // above.
        row.CubeLibId = 4;
        row.Type = 1;
        config::Cube_Data::DataArray().push_back(row);
    }
    Open(1);
    EXPECT_EQ(InPlay().size(), 6);
    // Both cells are marked in the upper layer too, and its shift is what uncovers 27 while 28
    // stays covered.
    EXPECT_TRUE(Game().IsUnlock(27, 0));
    EXPECT_FALSE(Game().IsUnlock(28, 0));
}

TEST_F(TileEditorTest, JoiningNamesAMissingLevelAndWritesNothing) {
    Mark(0, {0, 1});
    Submit("EnterBtn", "1");
    // Adds a second layer without cells, which the file for level 3 then includes.
    Tap("Btn1");
    Submit("EnterBtn", "3");
    EXPECT_THAT(Submit("EnterAllLevelBtn", "3"), testing::HasSubstr("cubeLeave2.txt"));
    EXPECT_FALSE(std::filesystem::exists(CubeEditTool::Folder() / "cubeLeaveAll.txt"));

    Tap("copyLastLDataBtn");
    Submit("EnterBtn", "2");
    EXPECT_EQ(Submit("EnterAllLevelBtn", "3"), "写入成功");
    const std::string all = Written("cubeLeaveAll.txt");
    // Joined lines end in a carriage return and line feed, with none after the last. One line for
    // level 1 and two each for levels 2 and 3 make the five parsed below.
    EXPECT_TRUE(all.ends_with("2\t2\t0_1\t0\t0\t2\r\n3\t1\t0_1\t0\t0\t2\r\n3\t2\t0\t0\t0")) << all;
    EXPECT_EQ(ParseLevelLines(all).size(), 5);
}

TEST(TileLevelText, AMalformedLineIsRefusedWithItsNumber) {
    // In turn: too few fields, a cell that is no number, one out of range, one given twice, and a
    // count of 2 for a single cell.
    for (const char* bad :
         {"1\t2", "1\t2\t3_x\t0\t0\t2", "1\t2\t3_88\t0\t0\t2", "1\t2\t3_3\t0\t0\t2", "1\t2\t3\t0\t0\t2"}) {
        EXPECT_THAT([&] { ParseLevelLines(fmt::format("1\t1\t0_1\t0\t0\t2\n{}\n", bad)); }, FailsWith("line 2:"))
            << bad;
    }
}

TEST(TileLevelMarkup, ALevelThatWouldLeaveATileSingleIsRefused) {
    const auto rows = [](std::string_view drawing) {
        const std::string markup = fmt::format("<level name='Test' pool='4' faces='2'>\n{}\n</level>", drawing);
        return bake::TileLevelRows(bake::Markup::Parse(markup, "test.xml"), 1, ".");
    };
    // Here 3 + 1 = 4 tiles pass, while 3 + 2 = 5 in the next line would leave one over.
    EXPECT_EQ(rows("###  #").size(), 2);
    EXPECT_THAT([&] { rows("###  ##"); }, FailsWith("odd number"));
    EXPECT_THAT([&] { rows("#  ##.  ##"); }, FailsWith("two tiles"));
}

}  // namespace
}  // namespace tilegame
