// Components that do nothing in the game and offer commands to the scene editor. See docs/plans.md.
#pragma once

#include <functional>

#include "engine/world/node.h"
#include "namespaces.h"

namespace devtools {

struct EditorCommand {
    std::string_view label;
    /// An Error stops it where it is; what it has done by then stays.
    std::function<void()> run;
};

using CommandMenu = std::vector<EditorCommand>;

class EditorTool : public Component {
public:
    virtual CommandMenu Commands() = 0;

protected:
    Handle<Node> SceneRoot() const;
};

/// Destroys the node's children at once, last first.
void RemoveChild(Handle<Node> tf);
/// The same, for the children whose names contain `word`.
void RemoveChildSpl(Handle<Node> tf, std::string_view word);

}  // namespace devtools
