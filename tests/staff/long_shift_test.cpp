/*
 * Puts 900 random pieces of work on the full staff of a restaurant, once for each of the two
 * parameter values, then lets everyone finish and checks that nothing is left over. MakeWork
 * supplies the load and IsAllDone tells when it has been dealt with.
 */
#include "engine/core/random.h"
#include "staff/cleaning/chair_rubbish_mgr.h"
#include "staff/staff_test.h"

namespace staff {
namespace {

using economy::BuildMgr;

class LongShiftTest : public StaffTest, public testing::WithParamInterface<int> {
protected:
    /// One of the things that customers and the restock panel do.
    void MakeWork() {
        const StallRef stall = Random::Pick(stalls);
        // Of ten rolls, four empty a stall, one refills it, one boosts a porter and four soil a
        // seat.
        const int roll = Random::Closed(1, 10);
        if (roll <= 4) {
            RunOut(stall->id);
        } else if (roll == 5) {
            Refill(stall->id);
            // The stall was filled without a porter, so the staff have to be told that its request
            // may be out of date.
            Staff().RefreshStockStatus(stall);
        } else if (roll == 6) {
            Stock& worker = *Staff().FindInAreaStock(stall->id);
            worker.AddNextAccelerateStall(stall);
            worker.StartAccelerateAct(5, 3);
        } else {
            int state = 0;
            const int build = Random::Pick(BuildMgr::diningAreaIds);
            // At 50 a time, a seat needs two hits before it closes.
            ChairRubbishMgr::Instance().AddRubbionValue(build, Random::Closed(0, 5), state, 50, true);
        }
    }

    static bool IsAllDone() {
        const bool isWorking = std::ranges::any_of(Staff().staffsDic, [](const auto& entry) {
            // Staff who aren't Stock give an empty handle and are passed over. The cleaners' work
            // is judged by the dirt instead.
            const auto worker = entry.second.template As<Stock>();
            return worker && worker->Status() != StockStatus::Breath;
        });
        const bool isDirty = std::ranges::any_of(BuildMgr::diningAreaIds,
                                                 [](int id) { return ChairRubbishMgr::Instance().IsHaveRubble(id); });
        return !isWorking && !isDirty;
    }

    economy::Builds stalls;
};

TEST_P(LongShiftTest, EveryJobGetsDone) {
    Open(drive::Built::Full, GetParam());
    KeepCustomersOut();
    ASSERT_EQ(Staff().staffsDic.size(), StaffMgr::Instance().Staffs().size());

    stalls = BuildMgr::GetAllUnlockStall();
    for (int i = 0; i < 900; ++i) {
        MakeWork();
        Wait(Random::Real(0, 4));
    }

    WaitUntil(IsAllDone, 1800);
    // A request, a connection or an occupied pick-up point left behind would hold up later
    // restocking.
    EXPECT_EQ(Staff().stockList.Count() + Staff().connects.Count(), 0);
    for (const auto& point : Staff().pickUpPointInfos) EXPECT_FALSE(point->isOccupy);
    for (const StallRef& stall : stalls) EXPECT_GT(Portions(stall->id), 0) << stall->id;
    for (const auto& [id, agent] : Staff().staffsDic) EXPECT_FALSE(RingOf(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(BothRestaurants, LongShiftTest, testing::Values(1, 2));

}  // namespace
}  // namespace staff
