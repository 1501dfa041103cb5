#include "scene/lane_offset.h"

#include "config/fixed_constants.h"

namespace scene::LocalCommonUtil {

std::vector<Vec3> CalOffPath(Vec3 startPos, std::vector<Vec3> paths) {
    constexpr float kLaneOffset = 0.5f;
    Vec3 previous = startPos;
    for (Vec3& point : paths) {
        const Vec3 direction = Normalized(point - previous);
        if (std::abs(direction.z) > std::abs(direction.x)) {
            point += config::APPConst::RightDir * (direction.z >= 0 ? kLaneOffset : -kLaneOffset);
        } else {
            point += config::APPConst::UpDir * (direction.x >= 0 ? -kLaneOffset : kLaneOffset);
        }
        previous = point;
    }
    return paths;
}

}  // namespace scene::LocalCommonUtil
