// What a tap on the restaurant does. Each takes a screen point, and says whether it dealt with the tap.
#pragma once

#include "engine/core/math.h"
#include "namespaces.h"

namespace scene {

/// The layers of the colliders that taps look for: guests, the mascot and the capsule machine; the suggestion box;
/// buildings; areas and their covers.
namespace TapLayer {
inline constexpr int cSLayout = 9, otherLayout = 12, buildLayout = 13, buildAreaLayout = 14;
}

/// For a component beside a collider on the guests' layer: the mascot, a special guest, the capsule machine.
class Tappable {
public:
    virtual bool OnSceneTap() = 0;

protected:
    ~Tappable() = default;
};

bool OnClickBuild(Vec2 point);
bool OnClickAreaBuild(Vec2 point);
bool PublicizePanelClick(Vec2 point);
bool OnClickSuggestBox(Vec2 point);
bool RayCastObject(Vec2 point);

}  // namespace scene
