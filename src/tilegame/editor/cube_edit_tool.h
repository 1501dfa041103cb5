// The level editor's scene: mark each layer's cells, shift the layers, and write them as text (level_text.h).
#pragma once

#include <filesystem>

#include "config/tables/tiles.h"
#include "engine/world/node.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace tilegame {

class CubeEditItem;
class CubeLayout;

class CubeEditTool : public Component {
public:
    void Bind(Fields& fields) override;

    /// Where the level files go.
    static std::filesystem::path Folder();
    void CreateAllClearData();

    /// Holds the layers.
    Handle<Node> cridLayout;
    /// Copied into every cell.
    Handle<CubeEditItem> cubeGameItem;
    Handle<Node> selectBtnGrid, selectTagsGrid;
    /// The tiles' colour on each layer.
    std::vector<Color> layerColors;
    Handle<Button> clearCurLBtn, copyLastLDataBtn, EnterBtn, EnterAllLevelBtn;
    Handle<Button> xOffBtnAdd, xOffBtnJ, yOffBtnAdd, yOffBtnJ;
    Handle<InputField> offxIF, offyIF, levelIf, logInputField;

protected:
    void OnStart() override;

private:
    static constexpr int kNoLayer = -1;

    void InitLayoutData();
    void CubeLevelEdit();
    void InitSelBtnAndTag();
    void WireControls();
    void InitLayout();

    void OnSelectLayoutOnClick(int index);
    void ShowOffset();
    void SetOffset();
    void XOffBtnAClick();
    void XOffBtnJClick();
    void YOffBtnAClick();
    void YOffBtnJClick();
    void Shift(Handle<InputField> field, int step);
    void ClearLayoutData(int layout);
    void ClearCurLDataBtn();
    void CopyLastLayoutDataBtn();

    config::Cube_Property RowOf(int layout) const;
    void EnterBtnClick() { PrintLevelData(); }
    void PrintLevelData();
    void WriteAllLevelDataClick();
    /// Shows `done`, or why the file couldn't be written.
    void WriteDictionaryConent(const std::string& name, std::string_view text, std::string_view done);

    std::vector<Handle<CubeLayout>> clList;
    /// By layer, then by cell.
    std::vector<std::vector<Handle<CubeEditItem>>> cells;
    std::vector<Handle<Button>> layoutSelBtns;
    std::vector<Handle<Node>> selectTags;
    /// The highest layer that is shown.
    int curLayout = kNoLayer;
};

}  // namespace tilegame
