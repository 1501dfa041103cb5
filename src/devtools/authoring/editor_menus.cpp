#include "devtools/authoring/editor_menus.h"

namespace devtools {

CommandMenu MenuOf(Component& component) {
    if (auto* tool = dynamic_cast<EditorTool*>(&component)) return tool->Commands();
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
    if (!offered) Fail("nothing in {} has a command \"{}\"", root->Path(), label);
}

}  // namespace devtools
