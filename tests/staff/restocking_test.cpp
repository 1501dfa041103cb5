/*
 * Follows restocking from an empty stall to a full one. A request waits in stockList until a
 * porter takes it and goes through Move, PickUp, MoveWithCargo and PutOn back to Breath, with a
 * cook handing over the goods on the way. The tests fix the load and timing with InitStaffSkill
 * and step through the stages with WaitFor. Requests, connects and pick-up points are shared by
 * all the staff, so a job must give them back when it ends.
 */
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "staff/kitchen/cargo_texture.h"
#include "staff/kitchen/cook.h"
#include "staff/staff_test.h"
#include "staff/stock_bb.h"

namespace staff {
namespace {

using enum StockStatus;
using RestockingTest = StaffTest;

TEST_F(RestockingTest, APorterFetchesFromACookAndPutsOnExactlyOneLoad) {
    // The first number is the load and the second the seconds that putting it on takes: 10
    // portions in 0.7 seconds.
    Stock& porter = The<Stock>(kPorter);
    // These intervals, summed as floats, need not come to the whole shift.
    porter.InitStaffSkill({10, 0.7f, 0});
    const Vec3 home = porter.Position();
    RunOut(kHotDogs);
    Request(kHotDogs);
    // Asking again for a stall that has already asked adds no second request.
    EXPECT_EQ(Staff().stockList.Count(), 1);

    WaitFor(porter, PickUp);
    WaitUntil([] { return The<Cook>(kCook).Status() == CookStatus::Connect; });
    EXPECT_TRUE(Staff().node->GetInChildren<CargoTexture>()->render->sprite);
    WaitFor(porter, MoveWithCargo);
    // Portions count for the stall only once they are put on, not while they are carried.
    EXPECT_EQ(Portions(kHotDogs), 0);
    WaitFor(porter, PutOn);
    EXPECT_TRUE(RingOf(kPorter));
    WaitUntil([&] { return porter.Status() != PutOn; });
    EXPECT_EQ(Portions(kHotDogs), 10);
    EXPECT_FALSE(RingOf(kPorter));

    // Still short, so they ask again, until a shift ends on a full stall.
    EXPECT_EQ(porter.Status(), Move);
    porter.InitStaffSkill({30, 1, 2});
    WaitFor(porter, Breath);
    EXPECT_EQ(Portions(kHotDogs), economy::Facilities().GetStallInventory(kHotDogs));
    EXPECT_EQ(Staff().stockList.Count(), 0);
    EXPECT_LT(glm::distance(porter.Position(), home), 0.1f);
}

TEST_F(RestockingTest, GoodsWithoutAPictureShowNoneRatherThanTheLastOnes) {
    const Handle<CargoTexture> cargo = Staff().GetCargo();
    cargo->ShowTexture(0, Vec3(0), 1);
    ASSERT_TRUE(cargo->render->sprite);
    // One slot lies below the pictures and one beyond them. Slot 0 has just left a sprite that
    // must be cleared.
    for (const int slot : {-1, 99}) {
        cargo->ShowTexture(slot, Vec3(0), 1);
        EXPECT_FALSE(cargo->render->sprite) << slot;
        EXPECT_FALSE(cargo->render->IsEnabled()) << slot;
    }
}

TEST_F(RestockingTest, PortersPreferTheirOwnStalls) {
    Hire(kSecondPorter);
    RunOut(kSweets);
    EXPECT_EQ(The<Stock>(kSecondPorter).targetBDM, Stall(kSweets));
    EXPECT_EQ(The<Stock>(kPorter).Status(), Breath);

    for (const int stall : {12002, 12004, kSalads, kHotDogs}) RunOut(stall);
    // Each call takes its stall off the list. kHotDogs asked last but is handed out first, ahead
    // of 12004, which asked before it, and the fourth call finds nothing.
    for (const int next : {kHotDogs, kSalads, 12004}) EXPECT_EQ(Staff().TriggerStockMessage(kPorter), Stall(next));
    EXPECT_FALSE(Staff().TriggerStockMessage(kPorter));
}

TEST_F(RestockingTest, WithoutAFreePickUpPointTheRequestWaits) {
    // Each call claims the point it returns, so the loop ends when none is free.
    while (Staff().GetEmptyPickUpPoint()) {
    }
    RunOut(kHotDogs);
    Wait(0.1);
    EXPECT_EQ(The<Stock>(kPorter).Status(), Breath);
    // The request stays on the list instead of being dropped, ready for when a point is free.
    EXPECT_EQ(Staff().stockList.Pending(), std::vector{kHotDogs});
}

TEST_F(RestockingTest, AStallRefilledAtOnceIsRestockedAgainLater) {
    Stock& porter = The<Stock>(kPorter);
    porter.InitStaffSkill({30, 1, 3});
    // The stall is refilled in a different stage each round. Wherever the porter is by then, the
    // job has to end cleanly, or the next round could not start from Breath.
    for (const StockStatus stage : {Move, PickUp, MoveWithCargo, PutOn}) {
        SCOPED_TRACE(static_cast<int>(stage));
        RunOut(kHotDogs);
        WaitFor(porter, stage);
        Refill(kHotDogs);
        Staff().RefreshStockStatus(Stall(kHotDogs));
        WaitFor(porter, Breath);
        EXPECT_EQ(Staff().stockList.Count() + Staff().connects.Count(), 0);
        for (const auto& point : Staff().pickUpPointInfos) EXPECT_FALSE(point->isOccupy);
    }
}

TEST_F(RestockingTest, TapsAndBoostsHurryAPorter) {
    Stock& porter = The<Stock>(kPorter);
    porter.InitStaffSkill({3, 6, 3});
    RunOut(kHotDogs);
    WaitFor(porter, PutOn);
    const double began = Time::Now();
    Wait(0.2);
    RingOf(kPorter).As<StockBB>()->Accelerate();
    WaitUntil([&] { return porter.Status() != PutOn; });
    // Putting on takes 6 seconds and the tap saves 1.5, which leaves 4.5. The 0.2 seconds before
    // the tap are part of that time.
    EXPECT_NEAR(Time::Now() - began, 4.5, 0.1);

    porter.StartAccelerateAct(5, 3);
    Wait(2);
    porter.StartAccelerateAct(5, 3);
    // The second boost came with 3 of the first 5 seconds left, yet from then on the two run for
    // 10 seconds, not 8: still on after 9.9 and over by 10.1.
    Wait(9.9);
    EXPECT_TRUE(porter.maintainAccelerate());
    Wait(0.2);
    EXPECT_FALSE(porter.maintainAccelerate());
    EXPECT_FALSE(scene::UIBBNode::Instance().GetUserBBItem(scene::BBType::StockAccelerate, kPorter));
}

TEST_F(RestockingTest, TheRunnerRestsWithoutStallsAndServesAQueuedOneWhileBusy) {
    // At level 0 the stall isn't open, so the new runner finds nothing to serve.
    Stall(kHotDogs)->level = 0;
    Hire(kRunner);
    Stock& runner = The<Stock>(kRunner);
    EXPECT_EQ(runner.Status(), Breath);

    runner.InitStaffSkill({100, 1, 3});
    for (const int stall : {kHotDogs, kSalads, kSweets}) SellOut(stall);
    // With 5 portions kSweets is better off than the empty kSalads. When it is served first, that
    // is due to its place in the queue and not to need.
    economy::BuildDataMgr::Instance().AddStock(kSweets, 5, 0, 0, true);
    Events().TriggerEvent(EventKey::SuperStock, kHotDogs);
    WaitFor(runner, PutOn);
    runner.AddNextAccelerateStall(Stall(kSweets));

    // One load is enough for them all: the paid stall first, although another is emptier.
    for (const int next : {kSweets, kSalads}) {
        WaitUntil([&] { return runner.Status() != PutOn; });
        EXPECT_EQ(runner.Status(), MoveWithCargo);
        EXPECT_EQ(runner.targetBDM, Stall(next));
        WaitFor(runner, PutOn);
    }
}

TEST_F(RestockingTest, APorterWaitsForARealCookAndANewOneComes) {
    StaffMgr::Instance().FindStaffById(kCook)->level = 0;
    Restart();
    // The baker must not pass for the missing cook: the porter is still at PickUp after 10 seconds
    // and moves on only when kCook is hired.
    Hire(kBaker);
    RunOut(kHotDogs);
    WaitFor(The<Stock>(kPorter), PickUp);
    Wait(10);
    EXPECT_EQ(The<Stock>(kPorter).Status(), PickUp);
    Hire(kCook);
    WaitFor(The<Stock>(kPorter), MoveWithCargo);
}

TEST_F(RestockingTest, ACookServesEveryoneWaitingAndThenFinishesTheDish) {
    Hire(kSecondPorter);
    Cook& cook = The<Cook>(kCook);
    WaitUntil([&] { return cook.Status() == CookStatus::Work; }, 60);
    const Vec3 stove = cook.Position();
    // Lets the hand-overs fall in the middle of a spell. These 8 seconds are already work, so the
    // count below starts from them.
    Wait(8);
    RunOut(kHotDogs);
    RunOut(kSweets);

    double worked = 8;
    int handOvers = 0;
    CookStatus before = CookStatus::Work;
    WaitUntil(
        [&] {
            const CookStatus now = cook.Status();
            // Only frames spent in Work are added, so the time given to porters is left out and
            // the pieces of the broken spell sum to its true length.
            if (now == CookStatus::Work) worked += Time::Delta();
            if (now == CookStatus::Work) {
                EXPECT_LT(glm::distance(cook.Position(), stove), 0.11f);
            }
            // exchange stores the new status and returns the old one, so a hand-over counts only
            // on the frame in which Connect begins.
            if (std::exchange(before, now) != now && now == CookStatus::Connect) ++handOvers;
            return now == CookStatus::Move_Meal;
        },
        90);
    EXPECT_GE(handOvers, 2);
    // A spell at the stove lasts a whole number of seconds, however it was broken up.
    EXPECT_LT(worked, 29.2);
    EXPECT_NEAR(worked, std::round(worked), 0.15);
}

}  // namespace
}  // namespace staff
