/*
 * Finds a room's children by name and flattens them into lists of points and of taken flags. Each
 * RoomPaths accessor fills its own list on first use and returns that same list afterwards, so
 * later changes to the scene aren't seen. A list that came out empty is not remembered as such:
 * the next call searches, and logs a missing child, again.
 */
#include "devtools/visitor/room_path_mgr.h"

#include "engine/world/fields.h"

namespace devtools {
namespace {

// Depth first, each child before its own children: A holding A1, then B, gives A, A1, B. The
// holder itself is left out, and an inactive child hides everything below it.
void GetChildTransPos(Handle<Node> holder, std::vector<Vec3>& points) {
    if (!holder) return;
    for (Node* child : holder->ChildList()) {
        if (!child->IsActive()) continue;
        points.push_back(child->Position());
        GetChildTransPos(child, points);
    }
}

template <class Marker>
void CollectFlags(Handle<Node> holder, bool Marker::*flag, std::vector<bool>& flags) {
    if (!holder) return;
    // Visitors use a flag's index as the index of a point, so the markers must match the holder's
    // active descendants in number and order.
    for (const Handle<Marker>& marker : holder->GetAllInChildren<Marker>()) flags.push_back(*marker.*flag);
}

void GetPathState(Handle<Node> holder, std::vector<bool>& flags) {
    CollectFlags(holder, &PathState::isAnyOne, flags);
}

void GetSitState(Handle<Node> holder, std::vector<bool>& flags) {
    CollectFlags(holder, &ChairState::isSit, flags);
}

}  // namespace

void PathState::Bind(Fields& fields) {
    BIND(isAnyOne);
}

void ChairState::Bind(Fields& fields) {
    BIND(isSit);
}

Handle<Node> RoomPaths::GetChildTransByName(const char* suffix, LogKind kind, const char* complaint) const {
    const Handle<Node> child = owner.node->Find(names.child + suffix);
    if (!child) Log(kind, complaint + names.child + suffix);
    return child;
}

const std::vector<Vec3>& RoomPaths::MoveList() {
    if (!approach.empty()) return approach;
    const Handle<Node> holder = GetChildTransByName("", LogKind::Error, names.approachMissing);
    // A null found, as for the canteen, means that success isn't logged.
    if (holder && names.found) LogInfo(names.found + names.child);
    GetChildTransPos(holder, approach);
    return approach;
}

const std::vector<Vec3>& RoomPaths::PosList() {
    if (queuePoints.empty())
        GetChildTransPos(GetChildTransByName("QueuePath", LogKind::Error, "找不到寻路点: "), queuePoints);
    return queuePoints;
}

// Reads the same child as PosList. Callers write through the reference, and their marks last
// because a filled list isn't read again.
std::vector<bool>& RoomPaths::PathStates() {
    if (queueTaken.empty()) GetPathState(GetChildTransByName("QueuePath", LogKind::Info, "找不到子节点："), queueTaken);
    return queueTaken;
}

const std::vector<Vec3>& RoomPaths::GetSitPosList() {
    if (seatPoints.empty())
        GetChildTransPos(GetChildTransByName("SitPoint", LogKind::Error, names.seatsMissing), seatPoints);
    return seatPoints;
}

std::vector<bool>& RoomPaths::GetSitStateList() {
    if (seatTaken.empty())
        GetSitState(GetChildTransByName("SitPoint", LogKind::Info, names.seatStatesMissing), seatTaken);
    return seatTaken;
}

}  // namespace devtools
