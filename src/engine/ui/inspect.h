// What is on the screen and where to touch it, for programs that play the game.
#pragma once

#include <optional>

#include "engine/world/node.h"

namespace engine {

struct ShownNode {
    Handle<Node> node;
    /// In screen pixels: all of it, and what the screen and its masks leave.
    Rect rect, visible;
};

/// The nodes of every canvas that can be seen, in drawing order.
std::vector<ShownNode> VisibleInterfaceNodes();

/// A screen point at which a touch reaches this node of the interface, or the control that it is part of. None if it
/// is hidden, off the screen or covered.
std::optional<Vec2> FindTapPoint(Handle<Node> node);

}  // namespace engine
