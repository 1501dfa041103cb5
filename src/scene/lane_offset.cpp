/*
 * Shifts each point of a path sideways, on the axis that crosses the main direction of the step
 * leading to it.
 */
#include "scene/lane_offset.h"

#include "config/fixed_constants.h"

namespace scene::LocalCommonUtil {

std::vector<Vec3> CalOffPath(Vec3 startPos, std::vector<Vec3> paths) {
    if (!isCalMulPath) return paths;
    Vec3 previous = startPos;
    for (Vec3& point : paths) {
        const Vec3 direction = Normalized(point - previous);
        if (std::abs(direction.z) > std::abs(direction.x)) {
            point += config::APPConst::RightDir * (direction.z >= 0 ? pahtoffParam : -pahtoffParam);
        } else {
            point += config::APPConst::UpDir * (direction.x >= 0 ? -pahtoffParam : pahtoffParam);
        }
        // The next direction is measured from the moved point, not from the given one.
        previous = point;
    }
    return paths;
}

}  // namespace scene::LocalCommonUtil
