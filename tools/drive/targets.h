// Finds what a path means, and the place where a finger would reach it.
#pragma once

#include <optional>

#include "engine/world/node.h"
#include "namespaces.h"

namespace drive {

using namespace framework;

/// Every node whose path ends in these whole names; those that are showing come first.
std::vector<Handle<Node>> FindByPath(std::string_view path);

/// Through the real hit tests: the interface's, or a ray at the node's colliders with no interface in the way.
std::optional<Vec2> TryPointToTap(Handle<Node> node);
/// Why a finger can't reach it: "is hidden", "is off screen", "is covered by ..." or "takes no touches".
std::string WhyNot(Handle<Node> node);
/// An Error that says why, if the node is hidden, off screen or covered.
Vec2 PointToTap(Handle<Node> node);
/// Of the first match that can be tapped.
Vec2 PointToTap(std::string_view path);

}  // namespace drive
