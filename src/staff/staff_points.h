// Where the staff stand and fetch. The bake derives the points from the floor plan: see docs/plans.md.
#pragma once

#include <vector>

#include "engine/world/node.h"
#include "namespaces.h"

namespace staff {

/// The scene's share of the staff controller.
struct StaffPoints {
    void BindPoints(Fields& fields);

    /// Two receptions are spaced along its forward direction.
    Handle<Node> receptionPos;
    /// A child for each cook's line, whose own children run from the work place to the serving place.
    Handle<Node> cookPath;
    /// One for each stock worker, from the rest point to the aisle.
    std::vector<Handle<Node>> stockEnterPath;
    /// The worker stands at child 0, and the cook at the matching child of `connectPoints`.
    std::vector<Handle<Node>> stockPickUpPoint;
    Handle<Node> connectPoints;
    /// By chapter, then level, then stall slot.
    Handle<Node> stockPutOnPoint;
    /// By chapter, then bar level.
    Handle<Node> barBirth;
    /// The upstairs waiter's and the usher's places. The usher's +x points across the way out.
    Handle<Node> waiterPos, usherPos, mascotPos, offlinePos;
};

}  // namespace staff
