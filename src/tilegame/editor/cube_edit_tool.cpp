/*
 * Turns marks on stacked layers into level files and joins those files into one. OnStart builds
 * the editor: it gathers the layers, fills each place with a cell, wires the controls and shows
 * layer 0. The marks and offsets live in the scene itself, in the cells' icons and the layers'
 * positions, and RowOf reads them back whenever a row is needed. Layer buttons switch layers on
 * and off; the topmost shown one is curLayout, which the offset, clear and copy buttons act on.
 */
#include "tilegame/editor/cube_edit_tool.h"

#include "engine/platform/device.h"
#include "engine/text/input_field.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "tilegame/board/cube_layout.h"
#include "tilegame/editor/cube_edit_item.h"
#include "tilegame/editor/level_text.h"

namespace tilegame {
namespace {

constexpr int kStepX = 40, kStepY = 45;

std::string LevelFile(int level) {
    return fmt::format("cubeLeave{}.txt", level);
}

/// Every line ends in CR LF. An Error if the file can't be read.
std::string ReadFile2(const std::string& name) {
    const std::filesystem::path file = CubeEditTool::Folder() / name;
    LogInfo("  " + file.string());
    const std::string contents = ReadTextFile(file);
    std::string text;
    // Rebuilding the breaks gives the last line one too, so that the next level's first line can't
    // run into it when the files are joined.
    for (const std::string_view line : SplitLines(contents)) text += fmt::format("{}\r\n", line);
    return text;
}

}  // namespace

void CubeEditTool::Bind(Fields& fields) {
    BIND(cridLayout, cubeGameItem, selectBtnGrid, selectTagsGrid, layerColors);
    BIND(clearCurLBtn, copyLastLDataBtn, EnterBtn, EnterAllLevelBtn, xOffBtnAdd, xOffBtnJ, yOffBtnAdd, yOffBtnJ);
    BIND(offxIF, offyIF, levelIf, logInputField);
}

std::filesystem::path CubeEditTool::Folder() {
    return Device::WritableFolder() / "Resources";
}

// The order matters: the cells need clList, and WireControls needs the layer buttons that
// InitSelBtnAndTag collects. InitLayout then hides all layers, so the closing call, which toggles,
// turns layer 0 on.
void CubeEditTool::OnStart() {
    InitLayoutData();
    CubeLevelEdit();
    InitSelBtnAndTag();
    WireControls();
    InitLayout();
    OnSelectLayoutOnClick(0);
}

void CubeEditTool::InitLayoutData() {
    clList = GatherLayers(cridLayout);
    for (std::size_t i = 0; i < clList.size(); ++i) clList[i]->node->name = fmt::format("layout{}", i + 1);
}

void CubeEditTool::CubeLevelEdit() {
    cells.resize(clList.size());
    for (std::size_t layer = 0; layer < clList.size(); ++layer) {
        for (const Handle<Node>& place : clList[layer]->posTfs) {
            const Handle<CubeEditItem> cell = Instantiate(cubeGameItem->node, place)->Get<CubeEditItem>();
            // The index is taken before the push, so it equals the cell's place in cells[layer]
            // and, in turn, in posTfs.
            cell->index = static_cast<int>(cells[layer].size());
            place->name = fmt::format("pos{}", cell->index);
            cell->node->name = fmt::format("{}cubeItem{}", layer, cell->index);
            cell->node->SetActive(true);
            cell->iconObj->Get<Graphic>()->color = layerColors.at(layer);
            cell->ClearData();
            cells[layer].push_back(cell);
        }
    }
}

void CubeEditTool::InitSelBtnAndTag() {
    layoutSelBtns = selectBtnGrid->GetAllInChildren<Button>();
    selectTags = selectTagsGrid->Children();
    for (std::size_t i = 0; i < clList.size(); ++i) {
        layoutSelBtns.at(i)->node->name = fmt::format("Btn{}", i);
        layoutSelBtns[i]->node->GetInChildren<Text>()->SetText(fmt::to_string(i + 1));
        selectTags.at(i)->name = fmt::format("tag{}", i);
    }
}

void CubeEditTool::WireControls() {
    clearCurLBtn->onClick.Add(this, &CubeEditTool::ClearCurLDataBtn);
    copyLastLDataBtn->onClick.Add(this, &CubeEditTool::CopyLastLayoutDataBtn);
    EnterBtn->onClick.Add(this, &CubeEditTool::EnterBtnClick);
    EnterAllLevelBtn->onClick.Add(this, &CubeEditTool::WriteAllLevelDataClick);
    xOffBtnAdd->onClick.Add(this, &CubeEditTool::XOffBtnAClick);
    xOffBtnJ->onClick.Add(this, &CubeEditTool::XOffBtnJClick);
    yOffBtnAdd->onClick.Add(this, &CubeEditTool::YOffBtnAClick);
    yOffBtnJ->onClick.Add(this, &CubeEditTool::YOffBtnJClick);
    for (int i = 0; i < std::ssize(clList); ++i) {
        // i is captured by value, as the loop variable is gone by the time of a tap.
        layoutSelBtns[i]->onClick.Add(this, [this, i] { OnSelectLayoutOnClick(i); });
    }
    for (const Handle<InputField>& field : {offxIF, offyIF}) {
        field->onEndEdit.Add(this, [this](const std::string&) { SetOffset(); });
    }
}

void CubeEditTool::InitLayout() {
    for (const Handle<Node>& tag : selectTags) tag->SetActive(false);
    for (const Handle<CubeLayout>& layer : clList) layer->node->SetActive(false);
}

void CubeEditTool::OnSelectLayoutOnClick(int index) {
    const bool shown = !selectTags[index]->IsActive();
    selectTags[index]->SetActive(shown);
    clList[index]->node->SetActive(shown);

    // The scan runs down from the top and ends at -1 if all are hidden. With layers 0 and 2 shown,
    // hiding 2 makes 0 current; hiding 0 as well leaves kNoLayer.
    curLayout = static_cast<int>(clList.size()) - 1;
    while (curLayout != kNoLayer && !clList[curLayout]->node->IsActive()) --curLayout;
    if (curLayout != kNoLayer) ShowOffset();
}

void CubeEditTool::ShowOffset() {
    const config::Cube_Property row = RowOf(curLayout);
    offxIF->SetText(fmt::to_string(row.PosX));
    offyIF->SetText(fmt::to_string(row.PosY));
}

void CubeEditTool::SetOffset() {
    if (curLayout == kNoLayer) return;
    // Text that isn't a whole number counts as 0 here, whereas Shift leaves such a field alone.
    const int x = WholeNumber(offxIF->GetText()).value_or(0), y = WholeNumber(offyIF->GetText()).value_or(0);
    clList[curLayout]->node->SetLocalPosition(Vec3(x, y, 0));
}

void CubeEditTool::XOffBtnAClick() {
    Shift(offxIF, kStepX);
}

void CubeEditTool::XOffBtnJClick() {
    Shift(offxIF, -kStepX);
}

void CubeEditTool::YOffBtnAClick() {
    Shift(offyIF, kStepY);
}

void CubeEditTool::YOffBtnJClick() {
    Shift(offyIF, -kStepY);
}

void CubeEditTool::Shift(Handle<InputField> field, int step) {
    const std::optional<int> offset = WholeNumber(field->GetText());
    if (!offset) return;
    // The sum is made in 64 bits, so a step from an offset near the limit of int can't overflow.
    field->SetText(fmt::to_string(std::int64_t{*offset} + step));
    SetOffset();
}

void CubeEditTool::ClearLayoutData(int layout) {
    if (layout == kNoLayer) return;
    for (const Handle<CubeEditItem>& cell : cells.at(layout)) cell->ClearData();
}

void CubeEditTool::ClearCurLDataBtn() {
    ClearLayoutData(curLayout);
    logInputField->SetText("");
}

void CubeEditTool::CreateAllClearData() {
    for (int layout = 0; layout < std::ssize(clList); ++layout) ClearLayoutData(layout);
}

void CubeEditTool::CopyLastLayoutDataBtn() {
    // Layer 0 has nothing beneath it, and the same test catches kNoLayer.
    if (curLayout < 1) return;
    const int below = curLayout - 1;
    clList[curLayout]->node->SetLocalPosition(clList[below]->node->LocalPosition());
    for (const Handle<CubeEditItem>& cell : cells[curLayout]) cell->SetSelect(cells[below][cell->index]->IsMarked());
    ShowOffset();
}

// Marked cells 3 and 12 on the third layer, moved to (40, -45), give Layout 3, IndexPos 3 and 12,
// PosX 40, PosY -45 and CubeNum 2. Cells are visited in index order, so IndexPos ascends.
config::Cube_Property CubeEditTool::RowOf(int layout) const {
    const Vec3 offset = clList[layout]->node->LocalPosition();
    config::Cube_Property row{.Layout = layout + 1, .PosX = RoundHalfEven(offset.x), .PosY = RoundHalfEven(offset.y)};
    for (const Handle<CubeEditItem>& cell : cells[layout]) {
        if (cell->IsMarked()) row.IndexPos.push_back(cell->index);
    }
    row.CubeNum = row.IndexPos.Count();
    return row;
}

void CubeEditTool::PrintLevelData() {
    const std::optional<int> level = WholeNumber(levelIf->GetText());
    if (!level) return logInputField->SetText("请输入正常关卡");

    std::string text;
    int total = 0;
    for (int layout = 0; layout < std::ssize(clList); ++layout) {
        // A hidden layer is left out of the file, yet the others keep their own numbers, so the
        // lines may run 1, 3.
        if (!clList[layout]->node->IsActive()) continue;
        const config::Cube_Property row = RowOf(layout);
        const std::string line = LevelLine(levelIf->GetText(), row);
        LogInfo(line);
        text += line + '\n';
        total += row.CubeNum;
    }
    // An odd total is refused before anything is written, so an earlier file for this level stays
    // as it was.
    if (total % 2 == 1) return logInputField->SetText(fmt::format("写入失败 方块总数为 = {}", total));
    WriteDictionaryConent(LevelFile(*level), text, fmt::format("写入成功 方块总数为 = {}", total));
}

void CubeEditTool::WriteAllLevelDataClick() {
    const int levels = WholeNumber(levelIf->GetText()).value_or(0);
    std::string text;
    for (int level = 1; level <= levels; ++level) {
        try {
            text += ReadFile2(LevelFile(level));
        } catch (const Error&) {
            // A gap in the numbers would be a level with no board.
            return logInputField->SetText("写入失败 缺少 " + LevelFile(level));
        }
    }
    // This also covers a level count that is missing, zero or negative. Past it the text ends in
    // CR LF, so rfind finds a match and the erase takes off just the final break.
    if (text.empty()) return;
    text.erase(text.rfind("\r\n"));
    LogInfo("WriteAllLevelDataClick " + text);
    WriteDictionaryConent("cubeLeaveAll.txt", text, "写入成功");
}

void CubeEditTool::WriteDictionaryConent(const std::string& name, std::string_view text, std::string_view done) {
    try {
        WriteFile(Folder() / name, AsBytes(text));
        logInputField->SetText(done);
    } catch (const std::exception& error) {
        logInputField->SetText(fmt::format("写入失败 {}", error.what()));
    }
}

}  // namespace tilegame
