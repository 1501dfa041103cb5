// Reading the <node> format of docs/content.md.
#pragma once

#include "engine/core/element.h"
#include "engine/world/node.h"

namespace engine {

/// Gives a fresh node that can't wake the attributes, components and children of an expanded <node>.
void BuildNodes(const Element& source, Node& root);

}  // namespace engine
