/*
 * Plays the restaurant for hours of game time and checks, step after step, that the customers' own
 * account of their places agrees with the crowd's counters. One test runs over combinations of
 * chapter, build level and seed, with bursts of arrivals; the other keeps growing the restaurant
 * while people are inside. Both empty it with Drain, which fails if somebody cannot get home or
 * leaves a line or cell occupied.
 */
#include "customers/catalogue/arrivals.h"
#include "customers/visit_test.h"
#include "economy/builds/build_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/random.h"
#include "services/offers/ad_spot_mgr.h"

namespace customers {
namespace {

/// The chapter, how far it is built, and the seed.
class LongRunTest : public VisitTest, public testing::WithParamInterface<std::tuple<int, Built, int>> {};

TEST_P(LongRunTest, TwoHoursKeepTheBooksAndThenEverybodyGoesHome) {
    const auto [chapter, built, seed] = GetParam();
    options.seed = seed;
    Open(built, chapter);
    const BigInteger coins = economy::Wallet().GetItemNum(economy::CurrencyType::Coin);

    // Each seed has its own frame length, since the order of events within a frame depends on it.
    const float step = 0.05f * (seed + 1);
    // Nobody may move faster than six units a second. Seed 1 steps by 0.1 s, so a customer may
    // shift by at most 0.6 in one update.
    const float longestStride = 6 * step;
    std::vector<std::pair<Lease<CustomerNor>, Vec3>> before;
    Object listener;
    int admitted = 0;
    Events().RegisterEvent(EventKey::ReceptionWork, &listener, [&](const Payload&) { ++admitted; });
    for (int minute = 0; minute < 120; ++minute) {
        if (minute % 30 == 10) Events().TriggerEvent(EventKey::FastCreateCnInTime, 60);
        if (minute % 30 == 25) Events().TriggerEvent(EventKey::FastCreateCusBuff, 5);
        for (float second = 0; second < 60; second += step) {
            before.clear();
            // A Lease turns false once its customer has gone, so a figure that is reused for
            // somebody else during the update is not taken for a leap.
            for (const Handle<CustomerNor> cn : Crowd().unlockNCs) before.emplace_back(cn, cn->Position());
            GetWorld().Update(step);
            CheckBooks();
            for (const auto& [cn, position] : before) {
                ASSERT_TRUE(!cn || glm::distance(cn->Position(), position) <= longestStride) << "a leap";
            }
        }
        ASSERT_THAT(Faults(), testing::IsEmpty());
        if (minute % 10 != 9) continue;
        // Reading the counter also resets it, so each ten minutes must admit somebody of their
        // own.
        ASSERT_GT(std::exchange(admitted, 0), 0) << "the desk has stood still before minute " << minute;
    }
    // Taken before Drain, which plays on and would let those still inside pay more.
    const BigInteger income = economy::Wallet().GetItemNum(economy::CurrencyType::Coin) - coins;
    EXPECT_GT(income, BigInteger(0));
    RecordProperty("spawned", CustomerMgr::Shared().spawned);
    RecordProperty("lost", CustomerLogic::outFlowCusNum());
    RecordProperty("inside", Crowd().GetNCNum());
    RecordProperty("income", income.ToString());
    Drain();
}

// Stalls move their queues, and seats and areas appear, under the feet of those who are inside.
TEST_F(VisitTest, LongGrowthWithCustomersInsideStrandsNobody) {
    for (const int chapter : {1, 2}) {
        Open(Built::New, chapter);
        CustomerMgr::Shared().faseCreateNum = 80;
        for (int second = 0; second < 3600; ++second) {
            // Gathered anew each second, because a grant may open or close other offers.
            std::vector<economy::Purchase> offers = economy::AllPurchases();
            std::erase_if(offers, [](const economy::Purchase& offer) { return !offer.gate.isOpen; });
            if (!offers.empty()) Random::Pick(offers).Grant();
            if (second % 100 == 0) {
                devtools::Switches().diningHalfWayLeaveTag = Random::Closed(0, 2);
                devtools::Switches().diningEndTag = Random::Closed(0, 2);
                services::AdSpotMgr& offer = services::AdSpotMgr::Instance();
                offer.cusMoveAddSpeed = Random::Closed(1, 2);
                // The ratio is the inverse of the speed: at double speed a wait keeps half its
                // length.
                offer.speedUpRatio = 1.f / offer.cusMoveAddSpeed;
                Events().TriggerEvent(EventKey::SpeedUpBufferEvent);
            }
            Wait(1);
            CheckBooks();
        }
        EXPECT_GT(economy::BuildMgr::GetAllUnlockStallNum(), 8);
        Drain();
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, LongRunTest,
                         testing::Combine(testing::Values(1, 2), testing::Values(Built::New, Built::Half, Built::Full),
                                          testing::Values(1, 2, 3)));

}  // namespace
}  // namespace customers
