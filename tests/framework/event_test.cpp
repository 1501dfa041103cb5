/*
 * Checks how the event bus treats listeners that are removed, added or destroyed, and how long
 * managers live. Listeners write what they hear into a string, which shows both the number and the
 * order of calls. The manager tests reset the engine or clear the scene and then ask for the
 * instance again.
 */
#include "framework/base/event_manager.h"
#include "framework/base/singleton.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using EventBus = EngineTest;
using Managers = EngineTest;

struct Ear : Object {
    void Number(int value) { heard += std::to_string(value); }
    void Ping() { heard += "p"; }

    std::string heard;
};

TEST_F(EventBus, RemovingAMethodTakesAllOfItsRegistrationsAndNoOthers) {
    Ear ear, other;
    for (Ear* owner : {&ear, &ear, &other}) Events().RegisterEvent(EventKey::TestEvent, owner, &Ear::Number);
    Events().RegisterEvent(EventKey::TestEvent, &ear, &Ear::Ping);
    Events().TriggerEvent(EventKey::TestEvent, 1);
    Events().RemoveListening(EventKey::TestEvent, ear, &Ear::Number);
    Events().TriggerEvent(EventKey::TestEvent, 2);
    // The first raise gives ear "11p", as Number was registered twice; after the removal only Ping
    // answers, adding the last "p".
    EXPECT_EQ(ear.heard, "11pp");
    EXPECT_EQ(other.heard, "12");
    // The Number of other is still registered and needs an int, which this raise doesn't carry.
    EXPECT_THAT([] { Events().TriggerEvent(EventKey::TestEvent); }, FailsWith("event 68"));
}

TEST_F(EventBus, ARaiseKeepsItsListButSkipsTheDestroyed) {
    Ear meddler, removed, added;
    auto destroyed = std::make_unique<Ear>();
    Events().RegisterEvent(EventKey::TestEvent, meddler, [&](const Payload&) {
        // The meddler must leave the list before it raises the event again below, or the inner
        // raise would call it once more, without end.
        Events().RemoveListening(meddler);
        Events().RemoveListening(removed);
        Events().RegisterEvent(EventKey::TestEvent, &added, &Ear::Number);
        destroyed.reset();
        Events().TriggerEvent(EventKey::TestEvent, 2);
    });
    Events().RegisterEvent(EventKey::TestEvent, &removed, &Ear::Number);
    Events().RegisterEvent(EventKey::TestEvent, *destroyed, [](const Payload&) { ADD_FAILURE(); });
    Events().TriggerEvent(EventKey::TestEvent, 1);
    // The outer raise still reaches removed with 1 and doesn't know added, which hears only the
    // inner 2. The count of 1 that remains is added.
    EXPECT_EQ(removed.heard, "1");
    EXPECT_EQ(added.heard, "2");
    EXPECT_EQ(Events().ListenerCount(), 1);
}

struct Larder : SingleClass<Larder> {
    void Init() override { ++Instance().inits; }
    int inits = 0;
};

struct Doorman : Singleton<Doorman> {
    void OnWake() override { EXPECT_EQ(&Instance(), this); }
};

TEST_F(Managers, MayAskForThemselvesWhileStartingAndAreFreshAfterAReset) {
    for (int game = 0; game < 2; ++game) {
        // The increment leaves 2 behind, so reading 1 in the second round proves a new object
        // whose Init ran once.
        EXPECT_EQ(Larder::Instance().inits++, 1);
        ResetEngine();
    }
}

TEST_F(Managers, OneFoundInTheSceneGoesWithItWhileOneMadeStays) {
    const Handle<Doorman> placed = Node::Create()->Add<Doorman>();
    EXPECT_EQ(&Doorman::Instance(), placed.Get());
    GetWorld().ClearScene();
    const Handle<Doorman> made = Doorman::Instance();
    GetWorld().ClearScene();
    EXPECT_FALSE(placed);
    EXPECT_TRUE(made);
}

}  // namespace
}  // namespace framework
