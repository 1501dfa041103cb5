/*
 * Refresh compares the state a component should be in with the one it is in and runs the hooks
 * between; SetEnabled and Shut set a flag, then call it.
 */
#include "engine/world/component.h"

#include "engine/world/node.h"
#include "engine/world/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() {
    if (dying || !node) return;
    Shut();
    // A hook may have destroyed the node, and this with it.
    if (node) node->Remove(*this);
}

void Component::Refresh() {
    if (!node) return;
    if (!awake && !dying && node->IsActiveInTree()) {
        awake = true;
        Guarded([&] { OnWake(); });
    }
    // OnWake may have removed the node, disabled this component or begun its end, so all is tested
    // again.
    const bool wanted = enabled && !dying && node && node->IsActiveInTree();
    if (live == wanted) return;
    live = wanted;
    GetWorld().SetUpdating(*this, live);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Shut() {
    if (dying) return;
    dying = true;
    Refresh();
    if (awake) Guarded([&] { OnDestroy(); });
}

}  // namespace engine
