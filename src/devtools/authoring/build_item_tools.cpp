/*
 * Fills one building, a level at a time, from the children of prepared models, and puts click
 * boxes on the children of a node. Each fill command goes through the same loop over four levels,
 * where slot n of the building takes child n of the source and a false result ends the run.
 * Buildings in one piece and those made of several positions have separate commands, for models
 * and for shadows alike.
 */
#include "devtools/authoring/build_item_tools.h"

#include "devtools/authoring/placing.h"
#include "economy/placed/build_item.h"
#include "engine/core/log.h"
#include "engine/world/fields.h"

namespace devtools {

using economy::BuildItem;

void BuildItemFillTool::Bind(Fields& fields) {
    BIND_OPTIONAL(needCopyBuild, needCopyBuildShadow);
}

CommandMenu BuildItemFillTool::Commands() {
    // Wraps a method for one level into a command for all four. Levels done before a false result
    // stay as they are.
    const auto eachLevel = [this](bool (BuildItemFillTool::*fill)(BuildItem&, int)) {
        return [=, this] {
            constexpr int kLevels = 4;
            const Handle<BuildItem> item = node->Get<BuildItem>();
            // A node without a BuildItem makes the command do nothing.
            for (int slot = 0; item && slot < kLevels; ++slot) {
                if (!(this->*fill)(*item, slot)) return;
            }
        };
    };
    return {
        {"FillBuild 更换是非组合的建筑", eachLevel(&BuildItemFillTool::FillBuild)},
        {"FillBuild2 更换组合的建筑", eachLevel(&BuildItemFillTool::FillBuild2)},
        {"FillBuildShowdow", eachLevel(&BuildItemFillTool::FillBuildShowdow)},
        {"FillBuild2Showdow", eachLevel(&BuildItemFillTool::FillBuild2Showdow)},
        {"ClearBuildShowdow", eachLevel(&BuildItemFillTool::ClearBuildShowdow)},
    };
}

// The box is added after the model, since placing the model empties the holder. It starts
// inactive.
bool BuildItemFillTool::FillBuild(BuildItem& item, int slot) {
    if (!needCopyBuild) return false;
    const Handle<Node> holder = item.buildPos.at(slot), pre = needCopyBuild->Child(slot);
    CreateNewPreToTargetTf(holder, pre, "", true, kModelScale)->SetActive(true);
    CreateBoxByPre(holder, pre, "box", kModelScale, kBuildLayer)->SetActive(false);
    return true;
}

// Copies only the node that holds the positions, not the whole level model. It replaces all that
// is in the slot, shadows at the positions included, so FillBuild2Showdow has to come after it.
bool BuildItemFillTool::FillBuild2(BuildItem& item, int slot) {
    const Handle<Node> positions = PositionsUnder(needCopyBuild->Child(slot));
    positions->SetActive(true);
    CreateNewPreToTargetTf(item.buildPos.at(slot), positions, "", true, kModelScale);
    return true;
}

bool BuildItemFillTool::FillBuildShowdow(BuildItem& item, int slot) {
    CreateNewPreToTargetTf(item.showPos.at(slot), needCopyBuildShadow->Child(slot), "", true, kModelScale);
    return true;
}

// Adds a shadow at each position without emptying it, because the model's piece is there too.
bool BuildItemFillTool::FillBuild2Showdow(BuildItem& item, int slot) {
    if (!needCopyBuildShadow) return false;
    const Handle<Node> positions = PositionsUnder(item.buildPos.at(slot));
    const Handle<Node> shadows = PositionsUnder(needCopyBuildShadow->Child(slot));
    for (int n = 0; n < positions->ChildCount(); ++n) {
        // There must be a shadow for each position. The first one lacking ends the command, and
        // the shadows placed so far stay.
        if (!shadows->Child(n)) {
            LogError(fmt::format("获取的数据超出边界{}", n));
            return false;
        }
        CreateNewPreToTargetTf(positions->Child(n), shadows->Child(n), "", false, 1);
    }
    return true;
}

bool BuildItemFillTool::ClearBuildShowdow(BuildItem& item, int slot) {
    RemoveChild(item.showPos.at(slot));
    return true;
}

void BuildItemEdit::Bind(Fields& fields) {
    BIND_OPTIONAL(box);
}

CommandMenu BuildItemEdit::Commands() {
    return {{"SetBox", [this] { SetBox(); }}};
}

// Old boxes are taken out by name, so the rest of each child's contents stays. The new copies
// start inactive.
void BuildItemEdit::SetBox() {
    for (Node* child : node->ChildList()) RemoveChildSpl(child, "box");
    for (int n = 0; n < node->ChildCount(); ++n) {
        CreateNewPreToTargetTf(node->Child(n), box, std::to_string(n), false, 1)->SetActive(false);
    }
    LogError("设置成功");
}

}  // namespace devtools
