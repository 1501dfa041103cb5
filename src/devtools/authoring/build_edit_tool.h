// Fills a whole restaurant's buildings with models, shadows and click boxes, from text files that list their names.
#pragma once

#include <filesystem>

#include "devtools/authoring/editor_tool.h"

namespace economy {
class BuildArea;
class BuildAreaItem;
class BuildItem;
class BuildOther;
class MainSpace;
}  // namespace economy

namespace devtools {

class BuildEditTool : public EditorTool {
public:
    /// Where the lists are, from the editor's working folder. Each has a name a line, and four lines a building.
    static inline std::filesystem::path buildNamePath = "OtherAssets/BuildConfig";

    void Bind(Fields& fields) override;
    CommandMenu Commands() override;

    /// Of two variants at each position, `buildItemDz` and `buildItemZY` each keep the one that the other loses.
    void SetBuildShowChild();
    /// The name "-1" empties the item.
    void CreateAreaItem(const std::string& name, economy::BuildAreaItem& item, bool isRemoveChild);
    void RemoveObjByName(const std::string& name, Handle<Node> tf);

    Handle<economy::MainSpace> mainSpace;
    Handle<economy::BuildArea> ba;
    Handle<economy::BuildOther> buildOther;
    /// What ShowBuildByLevel shows, from 0 to 4.
    int level = 0;

    // Holders of the models to copy, which are found by name.
    Handle<Node> buildModel, buildShowModel, mapGrid, stallUnLockTf, areaGrid, areaMaskGrid, areaShadowGrid;

    /// Four a level: 1 keeps the second variant in `buildItemDz` and the first in `buildItemZY`.
    std::vector<int> dz{1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1};
    Handle<economy::BuildItem> buildItemZY, buildItemDz;

private:
    using Items = std::vector<Handle<economy::BuildItem>>;
    enum class Kind { Stall, Equipment, Decoration };

    Items ItemsOf(Kind kind) const;
    /// Depth first, by the exact name.
    static Handle<Node> FindObj(const std::string& name, Handle<Node> grid, bool isShowLog = true);
    Handle<Node> FindObj(const std::string& name) const;
    Handle<Node> FindShowObj(const std::string& name) const;
    Items AllItems() const;

    void EditorFillData();
    void ShowBuildByLevel();
    void SetBuildPos();
    void SetModels(Kind kind, std::string_view list);
    void SetShadow();
    /// Returns the names that it didn't find, a line each.
    std::string SetShadows(Kind kind, std::string_view list);
    void HideMubu();
    void SetStallPlots();
    void SetSingleBuildPos();
    void CreateOtherBuild();
};

}  // namespace devtools
