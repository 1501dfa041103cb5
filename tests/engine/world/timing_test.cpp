/*
 * Checks how routines, timers and tweens share the world's clock and what ends them. Cook is a
 * routine within a routine that logs its progress and can be interrupted midway. The tests start
 * work on a node, advance frames or update the world by a chosen step, and then look at the log,
 * the values and the count of tasks or tweens left over.
 */
#include "engine/core/clock.h"
#include "engine/world/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Cook : Component {
    Routine Chop() {
        log += "chop ";
        co_await Seconds(1);
        // Runs inside the routine, so whatever it ends is still on the call stack.
        if (interruption) interruption();
        log += "chopped ";
    }
    Routine Meal() {
        co_await Chop();
        log += "fry ";
        co_await EndOfFrame();
        log += "serve";
    }

    std::string log;
    Action interruption;
};

class Timing : public EngineTest {
protected:
    Handle<Node> node = Node::Create();
    // Made from node, which has to be declared first.
    Handle<Cook> cook = node->Add<Cook>();
};

TEST_F(Timing, RoutinesStartAtOnceAndWaitInScaledTime) {
    const TaskHandle meal = cook->Run(cook->Meal());
    Time::SetScale(0);
    Wait(5);
    Time::SetScale(2);
    // At double speed the one second takes 30 frames of a sixtieth. After 29 it is still short by
    // one.
    Frames(29);
    EXPECT_EQ(cook->log, "chop ");
    Frames(1);
    // Waiting for the end of the frame resumes within the same frame, so "serve" doesn't need a
    // 31st.
    EXPECT_EQ(cook->log, "chop chopped fry serve");
    EXPECT_FALSE(meal.IsRunning());
}

TEST_F(Timing, ARoutineEndedFromInsideGoesNoFurther) {
    const std::function<void(Cook&)> endings[] = {
        [](Cook& self) { self.StopAllRoutines(); },
        [](Cook& self) { self.node->SetActive(false); },
        [](Cook& self) { self.node->Destroy(); },
        [](Cook&) { Fail("burnt"); },
    };
    for (const auto& ending : endings) {
        Cook& self = *Node::Create()->Add<Cook>();
        self.interruption = [&] { ending(self); };
        self.Run(self.Meal());
        std::string logged;
        StartTimer(node, 1, [&] { logged = self.log; });
        Wait(1);
        // A stopped routine still runs up to its next co_await and so may log "chopped ", while
        // the thrown error ends it before that. "fry " would mean that the outer routine went on.
        EXPECT_THAT(logged, testing::AnyOf("chop ", "chop chopped "));
        EXPECT_EQ(TaskCount(), 0);
    }
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("burnt"));
}

TEST_F(Timing, RepeatingTimersDoNotDriftAndOutliveHiding) {
    int ticks = 0;
    cook->Every(0.5f, 0.11f, [&] { ++ticks; });
    node->SetActive(false);
    Wait(11.5f);
    node->Destroy();
    Wait(1);
    // One tick at 0.5 and 100 more in the remaining 11 seconds. Restarting the interval at the
    // frame that fired would stretch 0.11 to 7 frames, or 0.1167, and give about 95.
    EXPECT_EQ(ticks, 101);
}

TEST_F(Timing, TimelinesPlaceTheirItemsWhateverTheFrameLength) {
    for (const float step : {0.05f, 10.f}) {
        std::string log;
        node->SetPosition(Vec3(0));
        const auto note = [&](const char* name) { return [&, name] { log += name; }; };
        // The ends are a at 1, b at 1.25 and d at 2.5, while c starts at 1.5. Join counts from
        // where the item before it was placed, not from the end of that item's delay.
        Timeline(node)
            .Append(tween::Move(node, tween::X, 4, 1).OnComplete(note("a")))
            .Append(tween::Move(node, tween::X, 6, 1).SetDelay(0.5f).OnStart(note("c")))
            .Join(tween::Move(node, tween::Y, 2, 0.25f).OnComplete(note("b")))
            .AppendCall([&] { EXPECT_EQ(node->Position(), Vec3(6, 2, 0)); })
            .OnComplete(note("d"));
        // Stops short of 2.5 so that rounding in the sum can't add a 51st step of 0.05. With a
        // step of 10 a single update passes everything, and the order must still hold.
        for (float time = 0; time < 2.49f; time += step) GetWorld().Update(step);
        EXPECT_EQ(log, "abcd");
        EXPECT_EQ(TweenCount(), 0);
    }
}

TEST_F(Timing, TheLaterTweenWinsAndEachStartsFromWhereTheValueThenIs) {
    Timeline(node)
        .Append(tween::Move(node, {8, 0, 0}, 2).SetEase(Ease::Linear))
        .Join(tween::Move(node, tween::Y, 3, 1))
        .Insert(1, tween::Move(node, tween::Y, 1, 1).SetEase(Ease::Linear));
    Wait(1.5f);
    EXPECT_NEAR(node->Position().x, 6, 1e-3);
    // The inserted tween begins at 1 from the 3 that the joined one has reached, and is halfway to
    // 1 at 1.5 seconds. The first tween also moves y, towards 0, but gives way to the later ones.
    EXPECT_NEAR(node->Position().y, 2, 1e-3);
}

TEST_F(Timing, KillingSkipsCompletionsAndCompletingRunsThem) {
    int completions = 0;
    const Action count = [&] { ++completions; };
    tween::Scale(node, 5, 1).OnComplete(count);
    KillTweens(node);
    // An empty timeline completes in the next frame, which accounts for the one completion; the
    // killed tween adds none.
    Timeline(cook).OnComplete(count);
    Frames(1);
    EXPECT_EQ(completions, 1);

    tween::RotateLocal(node, {0, 0, 90}, 1).SetLoops(-1);
    tween::Scale(node, 2, 9).OnComplete([&] { tween::Move(node, {1, 1, 1}, 9).OnComplete(count); });
    CompleteAllTweens();
    // The move begun by a completion is completed in the same call. The endless rotation has no
    // end to jump to and is the one tween left.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    EXPECT_EQ(TweenCount(), 1);
}

TEST_F(Timing, ATweenMayDestroyItsOwnTarget) {
    Timeline(node).Append(tween::Scale(node, 2, 1).OnUpdate([&] { node->Destroy(); })).AppendCall([] {
        ADD_FAILURE();
    });
    Wait(2);
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(Timing, WhatATweenHoldsMayStartOthersAsItIsReleased) {
    constexpr int kFollowUps = 100;
    const auto startMore = [&](void*) {
        for (int i = 0; i < kFollowUps; ++i) tween::Scale(node, 3, 10);
    };
    // The deleter of a shared pointer runs even for a null pointer, once the last copy goes. It
    // thus adds tweens while the finished one is being released, enough of them to make the
    // storage grow.
    tween::Scale(node, 2, 1).OnComplete([held = std::shared_ptr<void>(nullptr, startMore)] {});
    Wait(2);
    EXPECT_EQ(TweenCount(), kFollowUps);
}

TEST_F(Timing, RotationTakesTheShortWayUnlessTold) {
    // 90 and -270 are the same orientation, so the shortest way is no turn at all, read as -270.
    // Taken literally, the middle is (90 - 270) / 2 = -90.
    for (const auto& [turn, halfway] : {std::pair(tween::Turn::Shortest, -270), {tween::Turn::Literal, -90}}) {
        node->SetLocalEuler({0, 0, 90});
        tween::RotateLocal(node, {0, 0, -270}, 1, turn).SetEase(Ease::Linear);
        Wait(0.5f);
        EXPECT_NEAR(node->LocalEuler().z, halfway, 0.01);
        KillTweens(node);
    }
}

}  // namespace
}  // namespace engine
