// The walk graphs of a restaurant, and the greedy walker that finds a way over one.
#pragma once

#include <vector>

#include "engine/world/node.h"
#include "namespaces.h"

namespace customers {

class BFSNode : public Component {
public:
    void Bind(Fields& fields) override;

    Vec3 Pos() const { return node->Position(); }

    /// Only nodes strictly nearer than this may follow.
    float radius = 1.6f;
    /// Never follow this one, even within reach.
    std::vector<Handle<BFSNode>> noGoNodes;
};

/// Of equally good nodes the earlier one wins, so the order matters.
using WalkGraph = std::vector<Handle<BFSNode>>;

/// Always steps to the unvisited neighbour nearest the goal and never turns back, so a dead end leaves a walk short
/// of its goal. The bake checks that no walk in use meets one. An Error for an empty graph.
struct BFS_Mgr {
    /// From the node nearest the start to the node nearest the target.
    static std::vector<Vec3> GetMoveList(const WalkGraph& nodes, Vec3 startPos, Vec3 targetPos);
    static std::vector<Vec3> GetMoveList(const WalkGraph& nodes, Handle<Node> startPos, Handle<Node> targetPos);
    static std::vector<Vec3> GetMoveList(const WalkGraph& nodes, int startIndex, int endIndex);
    static std::vector<Vec3> GetRandomMoveList(const WalkGraph& nodes, Vec3 startPos);

    static int NearestIndex(const WalkGraph& nodes, Vec3 position);
};

struct CustomerPathMgr {
    /// Every stall of both restaurants can be walked to directly.
    static bool ISNeedTakeADetour(int /*targetStallId*/) { return false; }
};

}  // namespace customers
