/*
 * Checks how dirt closes seats and how cleaners open them again. Soil adds dirt through the
 * rubbish manager, which may call a cleaner, and the tests follow that cleaner by Status from Work
 * until it rests in Breath. The last test covers the progress ring alone.
 */
#include "engine/core/clock.h"
#include "staff/cleaning/chair_rubbish_mgr.h"
#include "staff/cleaning/cleaner.h"
#include "staff/staff_test.h"
#include "staff/stock_bb.h"

namespace staff {
namespace {

constexpr int kHall = config::APPConst::ptSeatId;

class CleaningTest : public StaffTest {
protected:
    static ChairRubbishMgr& Dirt() { return ChairRubbishMgr::Instance(); }
    // Gives the seat's total, which stops at 100: 50 and then 70 make 100, not 120. The fixture's
    // state is written too, 0 while the seat is open and 1 once it is full. All seats share that
    // one variable, so read it right after the call.
    int Soil(int seat, int amount, bool callsCleaner = true) {
        return Dirt().AddRubbionValue(kHall, seat, state, amount, callsCleaner);
    }

    int state = 0;
};

TEST_F(CleaningTest, DirtAddsUpUntilTheSeatClosesAndGoesWithTheChapter) {
    EXPECT_EQ(Soil(1, 50, false), 50);
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(Dirt().IsCanUserChair(kHall, 1));
    EXPECT_FALSE(Dirt().IsHaveRubble(kHall));

    EXPECT_EQ(Soil(1, 70, false), 100);
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(Dirt().IsCanUserChair(kHall, 1));
    EXPECT_TRUE(Dirt().IsCanUserChair(kHall, 0));
    EXPECT_EQ(The<Cleaner>(kCleaner).Status(), CleanerStatus::Breath);

    Do("chapter 2");
    EXPECT_EQ(Dirt().GetChairIndexById(kHall), -1);
}

TEST_F(CleaningTest, ACleanerDoesEachSeatInTurnAndGoesHome) {
    Cleaner& cleaner = The<Cleaner>(kCleaner);
    const Vec3 home = cleaner.Position();
    int tablesFreed = 0;
    Events().RegisterEvent(EventKey::NCDiningEnd, &cleaner, [&](const Payload&) { ++tablesFreed; });
    for (const int seat : {1, 1, 0}) Soil(seat, 100);

    WaitUntil([&] { return cleaner.Status() == CleanerStatus::Work; });
    const double began = Time::Now();
    EXPECT_FALSE(Dirt().IsCanUserChair(kHall, 1));
    // One tap takes 1.5 seconds off the cleaning time, wherever in the job it falls.
    RingOf(kCleaner).As<StockBB>()->Accelerate();
    WaitUntil([] { return Dirt().IsCanUserChair(kHall, 1); });
    EXPECT_NEAR(Time::Now() - began, cleaner.GetSkillParam()[0] - 1.5, 0.1);
    EXPECT_FALSE(Dirt().IsCanUserChair(kHall, 0));

    WaitUntil([&] { return cleaner.Status() == CleanerStatus::Breath; }, 60);
    // Seat 1 was soiled twice but was already full, so it counts as one job, and seat 0 is the
    // other.
    EXPECT_EQ(tablesFreed, 2);
    EXPECT_FALSE(Dirt().IsHaveRubble(kHall));
    EXPECT_LT(glm::distance(cleaner.Position(), home), 0.1f);
}

TEST_F(CleaningTest, ANewCleanerTakesAWaitingSeatAndTheNearerOneIsSent) {
    Soil(0, 100);
    Soil(1, 100);
    // One cleaner can't do both seats, so the newcomer has a job from the moment of hiring.
    Hire(kSecondCleaner);
    Cleaner &first = The<Cleaner>(kCleaner), &second = The<Cleaner>(kSecondCleaner);
    EXPECT_NE(second.Status(), CleanerStatus::Breath);
    WaitUntil([&] { return first.Status() == CleanerStatus::Breath && second.Status() == CleanerStatus::Breath; }, 60);

    // Both cleaners rest by now, so distance alone decides, and a tie goes to the first.
    for (int seat = 0; seat < 8; ++seat) {
        const Cleaner& nearer = first.MinDistance(seat) <= second.MinDistance(seat) ? first : second;
        EXPECT_EQ(Staff().FindIdleCleaner(kHall, seat).Get(), &nearer);
    }
}

TEST_F(CleaningTest, ARingStillFadingFromATapStaysForTheNextJob) {
    const Handle<Node> over = The<Cleaner>(kCleaner).node;
    StockBB::ShowRing(kCleaner, over, StockBB::Job::Clean, 5, 1);
    RingOf(kCleaner).As<StockBB>()->Accelerate();
    StockBB::DelayRecycle(kCleaner);
    Wait(0.5);
    // The new job must call off the removal still pending from the old one. The wait after it
    // gives a leftover removal time to strike, yet is shorter than this job's 5 seconds.
    StockBB::ShowRing(kCleaner, over, StockBB::Job::Clean, 5, 1);
    Wait(2);
    EXPECT_TRUE(RingOf(kCleaner));
}

}  // namespace
}  // namespace staff
