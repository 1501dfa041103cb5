/*
 * Gives authoring tools a way up to the scene's root and a way to clear out children.
 */
#include "devtools/authoring/editor_tool.h"

namespace devtools {

Handle<Node> EditorTool::SceneRoot() const {
    Handle<Node> root = node;
    while (root->Parent()) root = root->Parent();
    return root;
}

void RemoveChildSpl(Handle<Node> tf, std::string_view word) {
    // Counting down keeps the remaining indices valid as children vanish.
    for (int i = tf->ChildCount() - 1; i >= 0; --i) {
        if (tf->Child(i)->name.find(word) != std::string::npos) tf->Child(i)->Destroy();
    }
}

void RemoveChild(Handle<Node> tf) {
    RemoveChildSpl(tf, "");
}

}  // namespace devtools
