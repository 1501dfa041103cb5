// Keeps people who walk an aisle in opposite directions out of each other's way.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "namespaces.h"

namespace scene::LocalCommonUtil {

/// Whether paths are moved aside at all, and how far.
inline constexpr bool isCalMulPath = true;
inline constexpr float pahtoffParam = 0.5f;

/// The points, each moved half a unit along one of the building's axes: as a rule, to the walker's right.
std::vector<Vec3> CalOffPath(Vec3 startPos, std::vector<Vec3> paths);

}  // namespace scene::LocalCommonUtil
