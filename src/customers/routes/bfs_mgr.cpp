/*
 * Turns a start and a target into a list of points to walk over a graph. Positions are first
 * matched to their nearest nodes, then FindPath is asked for one step after another until the goal
 * is close or no step is left. The list begins at the start node, so the exact positions asked for
 * are not part of it.
 */
#include "customers/routes/bfs_mgr.h"

#include "engine/core/random.h"
#include "engine/world/fields.h"

namespace customers {
namespace {

// A walk may end on a node this close to the goal instead of on the goal itself.
constexpr float kArrivalDistance = 0.5f;

/// Of the nodes that may follow `current`, the one nearest the goal; -1 at a dead end.
int FindPath(const WalkGraph& nodes, const std::vector<Vec3>& places, const std::vector<bool>& visited, int current,
             Vec3 goal) {
    const BFSNode& from = *nodes[current];
    int best = -1;
    for (int i = 0; i < std::ssize(nodes); ++i) {
        // The radius is that of the current node, so links can be one-way: at 1.5 apart, a radius
        // of 2 reaches a node whose own radius of 1 does not reach back.
        if (visited[i] || glm::distance(places[i], places[current]) >= from.radius) continue;
        if (std::ranges::find(from.noGoNodes, nodes[i]) != from.noGoNodes.end()) continue;
        if (best < 0 || glm::distance(places[i], goal) < glm::distance(places[best], goal)) best = i;
    }
    return best;
}

}  // namespace

void BFSNode::Bind(Fields& fields) {
    BIND(radius, noGoNodes);
}

int BFS_Mgr::NearestIndex(const WalkGraph& nodes, Vec3 position) {
    if (nodes.empty()) Fail("the walk graph has no nodes");
    const auto distance = [&](const Handle<BFSNode>& each) { return glm::distance(each->Pos(), position); };
    return static_cast<int>(std::ranges::min_element(nodes, {}, distance) - nodes.begin());
}

std::vector<Vec3> BFS_Mgr::GetMoveList(const WalkGraph& nodes, int startIndex, int endIndex) {
    std::vector<Vec3> places;
    places.reserve(nodes.size());
    for (const Handle<BFSNode>& each : nodes) places.push_back(each->Pos());

    const Vec3 goal = places.at(endIndex);
    std::vector<Vec3> walk{places.at(startIndex)};
    if (startIndex == endIndex) return walk;

    std::vector<bool> visited(nodes.size());
    int current = startIndex;
    // Each round marks one more node as visited, so the loop ends after at most as many rounds as
    // there are nodes.
    do {
        visited[current] = true;
        current = FindPath(nodes, places, visited, current, goal);
        if (current < 0) break;
        walk.push_back(places[current]);
    } while (glm::distance(places[current], goal) >= kArrivalDistance);
    return walk;
}

std::vector<Vec3> BFS_Mgr::GetMoveList(const WalkGraph& nodes, Vec3 startPos, Vec3 targetPos) {
    return GetMoveList(nodes, NearestIndex(nodes, startPos), NearestIndex(nodes, targetPos));
}

std::vector<Vec3> BFS_Mgr::GetMoveList(const WalkGraph& nodes, Handle<Node> startPos, Handle<Node> targetPos) {
    return GetMoveList(nodes, startPos->Position(), targetPos->Position());
}

std::vector<Vec3> BFS_Mgr::GetRandomMoveList(const WalkGraph& nodes, Vec3 startPos) {
    const int start = NearestIndex(nodes, startPos);
    // The draw can hit the start node, and the walk is then that single point.
    return GetMoveList(nodes, start, Random::HalfOpen(0, static_cast<int>(nodes.size())));
}

}  // namespace customers
