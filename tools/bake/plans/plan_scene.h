// A plan's scene as nodes: fitted to the baked models, and finished by the scene editor's commands.
#pragma once

#include <set>

#include "bake/plans/plan.h"
#include "engine/world/node.h"

namespace bake {

/// The plan's scene with its <model-of> and <box-around> made components. Needs the baked meshes; those that are
/// missing become plain blocks, and their names are added to `missing`.
Element SceneSource(const Plan& plan, std::set<std::string>& missing);

/// Runs the commands that fill the scene's lists, and clears away the tools and their sample figures.
void FinishScene(Handle<Node> scene);

}  // namespace bake
