/*
 * Checks which points a planned walk passes through and how a finished path is moved sideways into
 * a lane. GraphOf() builds a fresh graph from bare positions, and GetMoveList() is asked either by
 * node index or by two places.
 */
#include "customers/routes/bfs_mgr.h"
#include "scene/lane_offset.h"
#include "support/engine_test.h"

namespace customers {
namespace {

using testing::ElementsAre;

class WalkGraphTest : public EngineTest {
protected:
    static WalkGraph GraphOf(std::initializer_list<Vec3> places) {
        WalkGraph graph;
        for (const Vec3 place : places) {
            graph.push_back(Node::Create()->Add<BFSNode>());
            graph.back()->node->SetPosition(place);
        }
        return graph;
    }
};

TEST_F(WalkGraphTest, TakesTheEarlierOfEqualStepsUnlessItIsExcluded) {
    const Vec3 start(0), left(-1, 0, 1), right(1, 0, 1), goal(0, 0, 2);
    const WalkGraph graph = GraphOf({start, left, right, goal});
    EXPECT_THAT(BFS_Mgr::GetMoveList(graph, Vec3(0, 0, -3), Vec3(0, 0, 9)), ElementsAre(start, left, goal));
    EXPECT_THAT(BFS_Mgr::GetMoveList(graph, start, Vec3(0, 0, 0.2f)), ElementsAre(start));

    // The tie between left and right is unchanged, so only the exclusion can send the walk to the
    // right.
    graph[0]->noGoNodes = {graph[1]};
    EXPECT_THAT(BFS_Mgr::GetMoveList(graph, 0, 3), ElementsAre(start, right, goal));
}

TEST_F(WalkGraphTest, WandersOnUntilADeadEndAndStopsOnlyWithinHalfAUnit) {
    // The walk steps to -1, away from the goal at 2, and its list is returned without the goal.
    const WalkGraph cutOff = GraphOf({{0, 0, 0}, {-1, 0, 0}, {2, 0, 0}});
    cutOff[0]->radius = 2;
    EXPECT_THAT(BFS_Mgr::GetMoveList(cutOff, 0, 2), ElementsAre(Vec3(0), Vec3(-1, 0, 0)));

    // At 1.51 the goal is 0.49 away, so it is not added; at 1.5 the gap is exactly 0.5 and it is.
    EXPECT_EQ(BFS_Mgr::GetMoveList(GraphOf({{0, 0, 0}, {1.51f, 0, 0}, {2, 0, 0}}), 0, 2).size(), 2u);
    EXPECT_EQ(BFS_Mgr::GetMoveList(GraphOf({{0, 0, 0}, {1.5f, 0, 0}, {2, 0, 0}}), 0, 2).size(), 3u);
}

TEST(LaneOffset, KeepsToTheWalkersRight) {
    const std::pair<Vec3, Vec3> cases[] = {{{0, 0, 2}, {0.35f, 0, -0.35f}},
                                           {{0, 0, -2}, {-0.35f, 0, 0.35f}},
                                           {{-2, 0, 0}, {0.35f, 0, 0.35f}},
                                           {{2, 0, 2}, {-0.35f, 0, -0.35f}}};
    // The second point lies at twice the step, so one direction gives both points the same shift:
    // (0, 0, 2) becomes (0.35, 0, 1.65).
    for (const auto& [step, shift] : cases) {
        EXPECT_THAT(scene::LocalCommonUtil::CalOffPath(Vec3(0), {step, step * 2.f}),
                    ElementsAre(step + shift, step * 2.f + shift));
    }
}

}  // namespace
}  // namespace customers
