// What the rest of the game sends to move the camera. Both go into events by value.
#pragma once

#include "engine/core/math.h"
#include "namespaces.h"

namespace scene {

/// For MoveCamerToTargetPos and FocusOnTarget.
struct CameraMoveData {
    Vec3 pos{0};
    float moveTime = 0;
};

/// For MoveCamerToTargetPos2.
struct CameraViewMove {
    Vec3 point{0};
    /// True closes in on the point; false goes back to the normal view.
    bool type = false;
    /// The area to fit into view, or 0 for a close-up.
    int areaId = 0;
};

}  // namespace scene
