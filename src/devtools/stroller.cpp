/*
 * Each frame takes one step towards points[next]; on arrival the index moves on, wrapping to 0
 * after the last point, and Face picks and mirrors the front or back figure for the new heading.
 */
#include "devtools/stroller.h"

#include "engine/animation/world_skeleton.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace devtools {

void Stroller::Bind(Fields& fields) {
    BIND(points, next, speed, front, back);
}

void Stroller::OnUpdate() {
    const Vec3 target = points.at(next);
    const Vec3 place = MoveTowards(node->LocalPosition(), target, speed * Time::Delta());
    node->SetLocalPosition(place);
    // Relies on MoveTowards ending on the target itself, not merely near it.
    if (place != target) return;
    next = (next + 1) % static_cast<int>(points.size());
    Face();
}

void Stroller::Face() {
    const Handle<Node> parent = node->Parent();
    // The points are local to the parent, so the point is converted before the node's own position
    // is subtracted.
    const Vec3 heading = (parent ? parent->ToWorld(points.at(next)) : points.at(next)) - node->Position();
    const bool away = heading.z >= 0;
    front->node->SetActive(!away);
    back->node->SetActive(away);
    // Unturned, the front heads left and the back heads right.
    node->SetEuler({0, away == (heading.x >= 0) ? 0 : 180, 0});
}

}  // namespace devtools
