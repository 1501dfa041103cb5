#include "devtools/authoring/editor_tool.h"

namespace devtools {

Handle<Node> EditorTool::SceneRoot() const {
    Handle<Node> root = node;
    while (root->Parent()) root = root->Parent();
    return root;
}

void RemoveChildren(Handle<Node> parent, std::string_view word) {
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        if (parent->Child(i)->name.find(word) != std::string::npos) parent->Child(i)->Destroy();
    }
}

}  // namespace devtools
