// What stands in people's way in a floor plan, and the shortest ways round it. Points are in the plan's coordinates.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bake {

using namespace engine;

/// Where a point stands on the floor: its x and z.
inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

struct Solid {
    std::string name;
    Rect area;
    /// The height of the floor that it stands on.
    float floor = 0;
    /// A walk may begin or end inside it.
    bool isSeat = false;
    /// A walk between floors must keep to it.
    bool isStairs = false;
};

class FloorMap {
public:
    /// What a straight walk runs into, or passes nearer than `margin`; null if nothing.
    const Solid* Obstacle(Vec3 from, Vec3 to, float margin = 0) const;
    /// The corners of the shortest way with room for a person, ends included. Empty if there is none.
    std::vector<Vec3> FindWay(Vec3 from, Vec3 to) const;

    std::vector<Solid> solids;

private:
    bool ClimbsStairs(Vec3 from, Vec3 to) const;
};

}  // namespace bake
