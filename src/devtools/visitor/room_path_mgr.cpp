#include "devtools/visitor/room_path_mgr.h"

#include "engine/world/fields.h"

namespace devtools {
namespace {

void CollectPoints(Handle<Node> holder, std::vector<Vec3>& points) {
    if (!holder) return;
    for (Node* child : holder->ChildList()) {
        if (!child->IsActive()) continue;
        points.push_back(child->Position());
        CollectPoints(child, points);
    }
}

template <class Marker>
void CollectFlags(Handle<Node> holder, bool Marker::*flag, std::vector<bool>& flags) {
    if (!holder) return;
    for (const Handle<Marker>& marker : holder->GetAllInChildren<Marker>()) flags.push_back(*marker.*flag);
}

}  // namespace

void PathState::Bind(Fields& fields) {
    BIND(isAnyOne);
}

void ChairState::Bind(Fields& fields) {
    BIND(isSit);
}

Handle<Node> RoomPaths::Child(const char* suffix, LogKind kind, const char* complaint) const {
    const Handle<Node> child = owner.node->Find(names.child + suffix);
    if (!child) Log(kind, complaint + names.child + suffix);
    return child;
}

const std::vector<Vec3>& RoomPaths::MoveList() {
    if (!approach.empty()) return approach;
    const Handle<Node> holder = Child("", LogKind::Error, names.approachMissing);
    if (holder && names.found) LogInfo(names.found + names.child);
    CollectPoints(holder, approach);
    return approach;
}

const std::vector<Vec3>& RoomPaths::PosList() {
    if (queuePoints.empty()) CollectPoints(Child("QueuePath", LogKind::Error, "找不到寻路点: "), queuePoints);
    return queuePoints;
}

std::vector<bool>& RoomPaths::PathStates() {
    if (queueTaken.empty())
        CollectFlags(Child("QueuePath", LogKind::Info, "找不到子节点："), &PathState::isAnyOne, queueTaken);
    return queueTaken;
}

const std::vector<Vec3>& RoomPaths::GetSitPosList() {
    if (seatPoints.empty()) CollectPoints(Child("SitPoint", LogKind::Error, names.seatsMissing), seatPoints);
    return seatPoints;
}

std::vector<bool>& RoomPaths::GetSitStateList() {
    if (seatTaken.empty())
        CollectFlags(Child("SitPoint", LogKind::Info, names.seatStatesMissing), &ChairState::isSit, seatTaken);
    return seatTaken;
}

}  // namespace devtools
