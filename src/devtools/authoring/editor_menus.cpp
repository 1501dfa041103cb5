/*
 * Maps a component to the commands it offers, then runs one by label across a whole scene subtree.
 * Editor tools supply their own menus, while placed economy components get small menus built here
 * around their set-up methods. RunCommand asks for each component's menu afresh and runs matching
 * entries at once.
 */
#include "devtools/authoring/editor_menus.h"

#include "devtools/authoring/placing.h"
#include "economy/placed/build_area.h"
#include "economy/placed/build_express.h"
#include "economy/placed/combo_build.h"

namespace devtools {
namespace {

// Serves both combo kinds through the members they share. The fields are read when the command
// runs, so boxes follow the grids as they are then.
template <class Combo>
CommandMenu ComboMenu(Combo* combo) {
    return {{"InitBuildGrid", [=] { combo->InitBuildGrid(); }},
            {"InitBoxGrid", [=] { InitBoxGrid(combo->boxGrid, combo->combuildGrid.at(0)); }}};
}

}  // namespace

// The first matching type decides. The lambdas hold plain pointers, so a menu must not outlive its
// component.
CommandMenu MenuOf(Component& component) {
    if (auto* tool = dynamic_cast<EditorTool*>(&component)) return tool->Commands();
    if (auto* chair = dynamic_cast<economy::BuildChair*>(&component)) return ComboMenu(chair);
    if (auto* ornament = dynamic_cast<economy::BuildAdornCom*>(&component)) return ComboMenu(ornament);
    if (auto* areas = dynamic_cast<economy::BuildArea*>(&component)) return {{"FillItem", [=] { areas->FillItem(); }}};
    if (auto* extras = dynamic_cast<economy::BuildExpress*>(&component))
        return {{"InitItem", [=] { extras->InitItem(); }}};
    return {};
}

void RunCommand(Handle<Node> root, std::string_view label) {
    bool offered = false;
    for (const Handle<Component>& component : root->GetAllInChildren<Component>(Search::IncludeHidden)) {
        if (!component) continue;  // an earlier command removed it
        for (const EditorCommand& command : MenuOf(*component)) {
            if (command.label != label) continue;
            offered = true;
            command.run();
        }
    }
    // Reached only after the whole subtree has been searched, so a mistyped label is an error and
    // not a silent success.
    if (!offered) Fail("nothing in {} has a command \"{}\"", root->Path(), label);
}

}  // namespace devtools
