// Reading the <node> format of docs/content.md.
#pragma once

#include "engine/core/element.h"
#include "engine/world/node.h"

namespace engine {

/// Builds a tree a piece at a time, so that a large one needn't be read in a single frame. Fields are read once the
/// whole tree stands, since they may refer to any part of it.
class NodeBuild {
public:
    /// The source must outlive the build.
    NodeBuild(const Element& source, Node& root);

    /// Makes up to this many nodes, or reads as many components; true once the tree is complete. An Error, with file
    /// and line, for anything broken.
    bool Step(int pieces);

private:
    struct Unread {
        Component* component;
        Element source;
    };

    void Build(const Element& source, Node& node);
    void AddComponent(const Element& source, Node& node, std::size_t firstOfNode);

    /// What is still to read, the next last: the root, or a child to make under its parent.
    struct Pending {
        const Element* source;
        Node* parent;
        Node* node;
    };
    std::vector<Pending> pending;
    std::vector<Unread> unread;
    std::size_t read = 0;
};

/// Gives a fresh node that can't wake the attributes, components and children of an expanded <node>.
void BuildNodes(const Element& source, Node& root);

}  // namespace engine
