/*
 * Moves a member of staff along queued waypoints and picks the front or back view to match the
 * heading. The Queue methods append points; Walk steps toward targetPoint and takes the next point
 * on arrival, calling Animate for it. Once the queue is empty, the derived class decides in
 * SetLine what comes next.
 */
#include "staff/walker.h"

#include "engine/animation/world_skeleton.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace staff {

void Walker::Bind(Fields& fields) {
    StaffBehaviour::Bind(fields);
    BIND(speed, direction);
}

void Walker::Walk(float pace) {
    if (glm::distance(Position(), targetPoint) <= arrivalDistance) {
        // Happens again on each later Walk until a point is queued or the target moves.
        if (queue.empty()) return SetLine();
        targetPoint = queue.front();
        queue.pop_front();
        Animate();
    }
    node->SetPosition(MoveTowards(Position(), targetPoint, speed * Time::Delta() * pace));
}

void Walker::StandAt(Vec3 point) {
    node->SetPosition(point);
    Halt();
}

void Walker::Halt() {
    queue.clear();
    // With the present place as the target, the next Walk counts as an arrival instead of resuming
    // the old path.
    targetPoint = Position();
}

void Walker::QueueRoute(const customers::WalkGraph& graph, Vec3 to) {
    const Vec3 from = queue.empty() ? Position() : queue.back();
    for (const Vec3 point : customers::BFS_Mgr::GetMoveList(graph, from, to)) queue.push_back(point);
    queue.push_back(to);
}

void Walker::QueueLine(Handle<Node> line, int first, int last) {
    const int step = first <= last ? 1 : -1;
    // Both ends are included: from 3 to 0 it queues children 3, 2, 1 and 0.
    for (int i = first; i != last + step; i += step) queue.push_back(line->Child(i)->Position());
}

void Walker::QueueWayHome(const customers::WalkGraph& graph, Handle<Node> enterPath) {
    QueueRoute(graph, enterPath->Child(LastOf(enterPath))->Position());
    // The last child is now queued twice, by the route and by the line; the second copy needs no
    // walking.
    QueueLine(enterPath, LastOf(enterPath), 0);
}

void Walker::SetDir(DefaultDir dir) {
    curIndex = dir == DefaultDir::Back || dir == DefaultDir::Left ? kBack : kFront;
    SetMirrored(dir == DefaultDir::Left || dir == DefaultDir::Right);
}

void Walker::SetDir(Vec3 point) {
    const Vec3 dir = point - Position();
    // Somebody who already stands there keeps their heading, instead of spinning round for a frame.
    if (dir.x == 0 && dir.z == 0) return;
    curIndex = IsForward(dir) ? kBack : kFront;
    SetNPCDirection(dir);
}

void Walker::PlayAnim(std::string_view name, float playSpeed) {
    // With two views, 1 - curIndex is the other one. SetDir only picks the index, so the views are
    // swapped here.
    sas.at(1 - curIndex)->node->SetActive(false);
    WorldSkeleton& shown = *sas.at(curIndex);
    shown.node->SetActive(true);
    shown.speed = playSpeed;
    Loop(name, curIndex);
}

void Walker::WearSkin(int index) {
    for (const auto& view : sas) view->SetSkin(index);
}

}  // namespace staff
