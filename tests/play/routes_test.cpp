/*
 * Plays the filled restaurant for a while and samples where people stand, in chapters 1 and 2. The
 * fixture travels first and fills afterwards, then loads the floor map from the plan of that
 * chapter. The first test holds the walkers' positions against this map, the second measures the
 * distances between cooks at work.
 */
#include "bake/markup/markup.h"
#include "bake/plans/plan.h"
#include "customers/customer_nor.h"
#include "economy/purchases/purchases.h"
#include "engine/world/picking.h"
#include "project_folder.h"
#include "staff/kitchen/cook.h"
#include "staff/staff_behaviour.h"
#include "support/restaurant_test.h"

namespace drive {
namespace {

using customers::CustomerNor;

/// The bake walks the routes as it believes the game does. This watches the game itself.
class Routes : public RestaurantTest, public testing::WithParamInterface<int> {
protected:
    Routes() {
        if (GetParam() != 1) Travel(GetParam());
        economy::FillRestaurant();
        bake::Markup markup;
        markup.Scan(build::kProjectFolder);
        map =
            bake::Plan::Read(markup.Load(GetParam() == 1 ? "content/plans/town.xml" : "content/plans/harbour.xml")).map;
    }

    template <class Walker>
    void NoteCollisions() {
        const Handle<Node> plan = Find("Plan");
        for (const Handle<Walker>& walker : GetWorld().FindAll<Walker>()) {
            // The map is in the plan's own coordinates, so the world position is converted first.
            const Vec3 place = plan->ToLocal(walker->node->Position());
            // People stand partly inside the stairs on their way up.
            const bake::Solid* solid = place.y > 0.01f && place.y < 2.79f ? nullptr : map.Obstacle(place, place);
            if (solid) collisions.insert(fmt::format("{} in {}", TypeName<Walker>(), solid->name));
        }
    }

    bake::FloorMap map;
    // A set, so that someone who stands in the same thing for many ticks is reported once.
    std::set<std::string> collisions;
};

TEST_P(Routes, NobodyWalksThroughAnythingAndOnlyLeaversPassTheDoorInALongRun) {
    int leavers = 0;
    const Handle<BoxCollider> door = Find("ExitTrigger")->Get<BoxCollider>();
    door->onTriggerEnter.Add(door, [&](Handle<BoxCollider> other) {
        const Handle<CustomerNor> customer = other->node->Get<CustomerNor>();
        if (!customer) return;
        ++leavers;
        EXPECT_EQ(customer->curState, customers::NCSuatus::Leave);
        EXPECT_EQ(customer->addMoveSpeed, 0);
    });
    // 2400 ticks of 0.15 make 360 seconds of play. Only the places at the ticks are seen, not the
    // way between them.
    for (int tick = 0; tick < 2400; ++tick) {
        Wait(0.15);
        NoteCollisions<CustomerNor>();
        NoteCollisions<staff::StaffBehaviour>();
    }
    EXPECT_THAT(collisions, testing::IsEmpty());
    EXPECT_GT(leavers, 25);
}

TEST_P(Routes, CooksAtWorkStandClearOfEachOther) {
    float closest = 100;
    int together = 0;
    for (int tick = 0; tick < 400; ++tick) {
        Wait(0.15);
        const auto cooks = GetWorld().FindAll<staff::Cook>();
        for (std::size_t a = 0; a < cooks.size(); ++a) {
            // Starting at a + 1 takes each pair once: three cooks give 0-1, 0-2 and 1-2.
            for (std::size_t b = a + 1; b < cooks.size(); ++b) {
                if (cooks[a]->Status() != staff::CookStatus::Work || cooks[b]->Status() != staff::CookStatus::Work)
                    continue;
                ++together;
                closest = std::min(closest, glm::distance(cooks[a]->Position(), cooks[b]->Position()));
            }
        }
    }
    // Without a single pair at work, `closest` would still be 100 and the check below would pass
    // for nothing.
    ASSERT_GT(together, 0);
    EXPECT_GT(closest, 1.3f);
}

INSTANTIATE_TEST_SUITE_P(Chapter, Routes, testing::Values(1, 2));

}  // namespace
}  // namespace drive
