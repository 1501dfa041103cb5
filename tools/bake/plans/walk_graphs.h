// Lays out walk graphs: along aisles, or over all the free floor of a room.
#pragma once

#include "bake/plans/floor_map.h"
#include "engine/core/element.h"

namespace bake {

struct Aisle {
    Vec3 from, to;
};

/// Nodes that lead only along the aisles, which run along x or z and join wherever they meet.
std::vector<Element> AisleGraph(const std::vector<Aisle>& aisles);

/// A node every so often in the rectangle from `corner`, wherever a person fits, after any that are in `first`.
std::vector<Element> LatticeGraph(const FloorMap& map, Vec3 corner, Vec2 size, std::vector<Vec3> first = {});

}  // namespace bake
