/*
 * Checks the plan of the town, the scene made from it and the checks that guard both. The tests
 * replace a snippet of the town's source, finish the scene as a bake would and then look for the
 * complaint which that change should cause, or for none in the unchanged town. The floor map is
 * also tested alone, on a handful of rectangles. Positions are compared in the plan's own
 * coordinates, or against the solids of the map that was read with the scene.
 */
#include "support/plan_test.h"

#include "bake/plans/plan_scene.h"
#include "bake/plans/scene_checks.h"
#include "bake/plans/walks.h"
#include "customers/customer_mgr.h"

namespace bake {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the plan and the draft as members, because the tests go on using the plan's map and the
// draft's nodes after Finish returns.
class FinishedPlanTest : public PlanTest {
protected:
    Handle<Node> Finish(const Path& file) {
        std::set<std::string> missingModels;
        plan = Plan::Read(bakery.markup().Load(file));
        // Each call replaces the draft of the call before, so a test must not go on using an
        // earlier scene.
        const Handle<Node> scene = draft.emplace(SceneSource(plan, missingModels)).Prototype();
        FinishScene(scene);
        return scene;
    }

    Plan plan;
    std::optional<Template> draft;
};

TEST(FloorMapTest, FindsTheShortWayRoundOnItsOwnFloorAndNoneIntoAClosedRoom) {
    // The counter spans x from -1 to 3, so the way from z = -3 to z = 3 is shorter round its left
    // end. The second solid covers everything, but at a height of 2.8, and must not block the
    // ground floor.
    FloorMap map{{{"counter", {{-1, -1}, {3, 1}}}, {"upstairs", {{-9, -9}, {9, 9}}, 2.8f}}};
    const std::vector<Vec3> way = map.FindWay({0, 0, -3}, {0, 0, 3});
    // Four points are the start, two corners and the goal. The corner lies past -1.25, so the walk
    // keeps at least 0.25 clear of the counter.
    ASSERT_EQ(way.size(), 4u);
    EXPECT_LT(way[1].x, -1.25f);
    EXPECT_NE(map.Obstacle({0, 0, -3}, {0, 2.8f, -12}), nullptr) << "there are no stairs";

    map.solids.push_back({"left", {{-1, 1}, {-0.8f, 5}}});
    map.solids.push_back({"right", {{2.8f, 1}, {3, 5}}});
    // The gap runs from x = -0.8 to -0.5. Its 0.3 is less than the 0.5 needed to keep 0.25 clear
    // on both sides.
    map.solids.push_back({"back, with a gap too narrow", {{-0.5f, 4.8f}, {3, 5}}});
    EXPECT_THAT(map.FindWay({0, 0, -3}, {0, 0, 3}), IsEmpty());
}

TEST_F(FinishedPlanTest, AMovedTableTakesItsSeatsAndRoutesAlong) {
    const Handle<Node> scene = Finish(TownWith("tables=\"2.6 3.2;", "tables=\"3.4 2.9;"));
    const auto inPlan = [&](Handle<Node> point) { return Flat(scene->Find("Plan")->ToLocal(point->Position())); };
    const customers::CustomerRoutes& routes = *scene->GetInChildren<customers::CustomerMgr>();
    // The hall's corner in the plan is at 18, 7, and the table's new place counts from there,
    // which gives 21.4, 9.9.
    const Vec2 table(18 + 3.4f, 7 + 2.9f);

    EXPECT_LT(glm::distance(inPlan(scene->FindDeep("equp0")->FindDeep("boxGrid")->Child(0)), table), 0.01f);
    for (const Handle<Node>& point : {routes.diningSeats[kHallLine].tfs[0], routes.diningSeats[kHallLine].tfs[1],
                                      routes.nCDiningPath[kHallLine].sqs[0].tfs.back()}) {
        EXPECT_LT(glm::distance(inPlan(point), table), 1);
        EXPECT_EQ(point->ChildCount(), 0) << "a sample figure was left";
    }
}

TEST_F(FinishedPlanTest, TheSurveyFindsWallsInTheWayAndDeadEnds) {
    // Each row holds the text to replace, its replacement and the problem expected. The longer
    // wall cuts the way out, and the missing aisle leaves another without a link.
    const char* cases[][3] = {
        {R"(<plan-wall at="4.1 2.3" x="12.4")", R"(<plan-wall at="4.1 2.3" x="14")", "the way out crosses a wall"},
        {R"(<plan-aisle from="17 3.2" to="17 19.2"/>)", "", "meets a dead end"}};
    for (const auto& [before, after, problem] : cases) {
        const Handle<Node> scene = Finish(TownWith(before, after));
        EXPECT_THAT(SurveyWalks(scene, plan.map, 1).problems, Contains(HasSubstr(problem)));
    }
    // This mistake is found while the scene is being finished, before any survey, so the call
    // itself must throw.
    EXPECT_THAT([&] { Finish(TownWith(R"(at="3.45 11.3")", R"(at="2.45 11.3")")); }, FailsWith("lanes run into 12002"));
}

TEST_F(FinishedPlanTest, TheChecksMissWhatTheTablesCountOn) {
    const TableSources tables = TableSources::Read(bakery);
    Handle<Node> scene = Finish(TownWith("; 6.4 10.1\"", "\""));
    // Each table seats two, so leaving out one of eight gives 14 seats of 16, and building 22001
    // is short of a position as well.
    EXPECT_THAT(MissingPoints(scene, tables, 1), Contains("diningSeats[4] has 14 of the 16 that it needs"));
    EXPECT_THAT(MisplacedBuildings(scene, tables, 1), Contains("building 22001 needs 8 positions"));

    scene = Finish(TownWith(R"(<plan-item id="22007" at="6.4 0.65" size="1.6 0.8"/>)", ""));
    EXPECT_THAT(MisplacedBuildings(scene, tables, 1), Contains("building 22007 isn't in slot 7 of its list"));
}

TEST_F(FinishedPlanTest, TheLeaversPassTheExitsTriggerInTheUshersSight) {
    const Handle<Node> scene = Finish(kTown);
    EXPECT_THAT(UnseenExits(scene), IsEmpty());

    const Handle<Node> trigger = scene->FindDeep("ExitTrigger"), usher = scene->FindDeep("usherPos");
    // Moves the trigger off the way out and turns the usher's back to it, so that both complaints
    // must come from one call.
    trigger->SetPosition(trigger->Position() + Vec3(3, 0, 3));
    usher->Rotate(Vec3(0, 1, 0), 180);
    EXPECT_THAT(UnseenExits(scene), testing::UnorderedElementsAre("the way out misses the exit's trigger",
                                                                  "the usher can't see the way out"));
}

TEST_F(FinishedPlanTest, NoBuildingAtAnyLevelReachesPastWhatTheWalksGoRound) {
    const Handle<Node> scene = Finish(kTown);
    EXPECT_THAT(BuildingsInTheWay(scene, plan.map, SurveyWalks(scene, plan.map, 1).legs), IsEmpty());

    // Its counters stand a little forward of its plot, so a walk along the plot's edge runs into them; one a little
    // farther off passes clear.
    const auto stall =
        std::ranges::find_if(plan.map.solids, [](const Solid& solid) { return solid.name.starts_with("12009"); });
    ASSERT_NE(stall, plan.map.solids.end());
    // A walk parallel to the stall's front, at the given distance from it, that starts 1 before
    // the stall and ends 1 past it.
    const auto along = [&](float off) {
        const float z = stall->area.min.y - off;
        return Survey::Leg{{stall->area.min.x - 1, 0, z}, {stall->area.max.x + 1, 0, z}, false};
    };
    // The map itself must find this walk free, so that the complaint below can only come from the
    // building's own shape.
    ASSERT_EQ(plan.map.Obstacle(along(0.08f).from, along(0.08f).to), nullptr);
    EXPECT_THAT(BuildingsInTheWay(scene, plan.map, {along(0.08f)}),
                Contains(HasSubstr("building 12009 at level 2 stands where people walk")));
    EXPECT_THAT(BuildingsInTheWay(scene, plan.map, {along(0.4f)}), IsEmpty());
}

}  // namespace
}  // namespace bake
