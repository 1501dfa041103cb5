// What a finished restaurant scene must hold for the game's code to read it safely.
#pragma once

#include "bake/balance/table_sources.h"
#include "bake/plans/survey.h"
#include "engine/world/node.h"

namespace bake {

/// A line for each list that is shorter than the code or the chapter's tables need.
std::vector<std::string> MissingPoints(Handle<Node> scene, const TableSources& tables, int chapter);
/// A line for each building, area or fixed piece that isn't where, or what, the tables and the code expect.
std::vector<std::string> MisplacedBuildings(Handle<Node> scene, const TableSources& tables, int chapter);
/// A line for each thing by the way out that the leavers must pass through or before: its trigger and the usher.
std::vector<std::string> UnseenExits(Handle<Node> scene);
/// A line for each building whose model, at any of its levels, reaches past the solids that walks go round.
std::vector<std::string> BuildingsInTheWay(Handle<Node> scene, const FloorMap& map,
                                           const std::vector<Survey::Leg>& legs);

}  // namespace bake
