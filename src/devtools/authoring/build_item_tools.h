// The tools that work on one building at a time.
#pragma once

#include "devtools/authoring/editor_tool.h"

namespace economy {
class BuildItem;
}

namespace devtools {

/// Fills the building on its own node from prepared models.
class BuildItemFillTool : public EditorTool {
public:
    void Bind(Fields& fields) override;
    CommandMenu Commands() override;

    /// Each has a child for each level.
    Handle<Node> needCopyBuild, needCopyBuildShadow;

private:
    // Each does one level; false stops the command.
    bool FillBuild(economy::BuildItem& item, int slot);
    bool FillBuild2(economy::BuildItem& item, int slot);
    bool FillBuildShowdow(economy::BuildItem& item, int slot);
    bool FillBuild2Showdow(economy::BuildItem& item, int slot);
    bool ClearBuildShowdow(economy::BuildItem& item, int slot);
};

/// Gives each child of its node a copy of one click box.
class BuildItemEdit : public EditorTool {
public:
    void Bind(Fields& fields) override;
    CommandMenu Commands() override;

    Handle<Node> box;

private:
    void SetBox();
};

}  // namespace devtools
