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

/// Destroys the node's children, last first; with a `word`, only those whose names contain it.
void RemoveChildren(Handle<Node> parent, std::string_view word = "");

}  // namespace devtools
