/*
 * Checks the two ways of handing work over: queued actions that run on the game's thread, and
 * background actions limited in number. In both, an action that fails must not stop the others.
 */
#include "services/bridges/main_thread_util.h"

#include <atomic>
#include <latch>
#include <thread>

#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using DispatcherTest = EngineTest;

TEST_F(DispatcherTest, WorkRunsInOrderOnGameTimeAndAFailureStopsNothingElse) {
    std::string order;
    const auto queue = [&](char mark, float delay) {
        MainThreadUtil::QueueOnMainThread([&order, mark] { order += mark; }, delay);
    };
    queue('e', 2);
    // A negative delay still runs in the first frame, but after "a" and "b", which were queued
    // later with no delay.
    queue('c', -1);
    queue('a', 0);
    MainThreadUtil::QueueOnMainThread([&] {
        // Work queued by running work waits for a later frame, so "d" is missing from the first
        // check.
        queue('d', 0);
        Fail("spilt");
    });
    std::thread(queue, 'b', 0).join();
    Frames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(TakeFaults(), ElementsAre("spilt"));

    Time::SetScale(0);
    // With time stopped "d" still runs, while the two-second delay of "e" makes no progress.
    Wait(3);
    EXPECT_EQ(order, "abcd");
    Time::SetScale(1);
    Wait(2.1f);
    EXPECT_EQ(order, "abcde");
}

TEST_F(DispatcherTest, NoMoreThanEightWorkAtOnceEvenWhenTheyFail) {
    constexpr int kCallers = 24;
    // Static, because a worker is still leaving its action when the latch opens.
    static std::atomic<int> working, crowded;
    const auto done = std::make_shared<std::latch>(kCallers);
    const auto work = [done] {
        if (++working > MainThreadUtil::MaxThreads) ++crowded;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The counts are settled before the failure is thrown; otherwise the latch would never
        // open.
        --working;
        done->count_down();
        Fail("burnt");
    };
    std::vector<std::jthread> callers;
    for (int i = 0; i < kCallers; ++i) callers.emplace_back(MainThreadUtil::RunAsync, work);
    done->wait();
    EXPECT_EQ(crowded, 0);
}

}  // namespace
}  // namespace services
