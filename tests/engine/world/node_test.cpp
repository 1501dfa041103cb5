/*
 * Exercises the node tree: hook order, destruction from inside callbacks, handles, references in
 * markup, templates, pooling, ray casts and triggers. Probe writes its hooks to a shared trace and
 * can destroy its node from a chosen one, while Diner carries the kinds of reference that loading
 * and copying must resolve. The fixture clears the trace and registers both components before a
 * test builds its tree. Tests then advance frames and compare the trace, the node count or the
 * recorded faults.
 */
#include "engine/world/fields.h"
#include "engine/world/picking.h"
#include "engine/world/pool.h"
#include "engine/world/registry.h"
#include "engine/world/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes of the process, so the order of hooks across several nodes shows in one
// string. The fixture's constructor empties it, or one test's hooks would leak into the next.
std::string trace;

struct Probe : Component {
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Notes the hook before destroying the node, so the fatal hook itself is in the trace,
    // followed by whatever the destruction sets off. An empty fatalHook matches no hook and leaves
    // the probe harmless.
    void Note(const std::string& hook) {
        trace += hook + " ";
        if (hook == fatalHook) node->Destroy();
    }

    // Destroys the parent, and with it the routine's own node, while the routine is still running.
    // The code up to the next co_await still executes; being resumed after that is the failure.
    Routine EndAtTheEndOfAFrame() {
        co_await EndOfFrame();
        node->Parent()->Destroy();
        co_await NextFrame();
        ADD_FAILURE();
    }

    std::string fatalHook;
    Signal<> onPoke;
};

enum class Mood { Calm, VeryHungry };

// A reference left out of the markup is looked up by the field's own name: kDiner gives no seat,
// yet seat ends up at the node called "seat". An optional one such as partner may stay empty
// instead.
struct Diner : Component {
    struct Course {
        void Bind(Fields& fields) { BIND(price, plates); }
        int price = 0;
        std::vector<Handle<Node>> plates;
    };
    void Bind(Fields& fields) override {
        BIND(seat, box, mood, courses, lines);
        BIND_OPTIONAL(partner);
    }

    Handle<Node> seat, partner;
    Handle<BoxCollider> box;
    Mood mood = Mood::Calm;
    std::vector<Course> courses;
    std::vector<std::vector<Handle<Node>>> lines;
};

constexpr const char* kDiner = R"(
    <node name="diner">
      <Diner mood="very-hungry" box="@seat"><courses price="3" plates="@tray/*"/><lines items="@seat @."/></Diner>
      <node name="seat" pos="1 2 3"><BoxCollider/></node>
      <node name="tray"><node name="plate"/><node name="plate"/></node>
    </node>)";

class Nodes : public EngineTest {
protected:
    Nodes() {
        trace.clear();
        Components().Add<Probe, Diner>();
    }
};

// Compares by distance, since positions that pass through rotations come back with rounding
// errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << ToText(actual) << " should be " << ToText(expected);
}

TEST_F(Nodes, HooksFollowTheParentsAndStartRunsOnce) {
    // The probe's own node is active and just its parent is hidden, so the hooks must follow the
    // state of the whole chain.
    const auto root = Build(R"(<node active="false"><node><Probe/></node></node>)");
    Frames(1);
    EXPECT_EQ(trace, "");
    for (int showing = 0; showing < 2; ++showing) {
        root->SetActive(true);
        Frames(1);
        root->SetActive(false);
        // A frame spent hidden would add an "update" to the trace if hidden nodes were still
        // updated.
        Frames(1);
    }
    root->Destroy();
    // The second showing enables and updates but neither wakes nor starts again. Destroying the
    // root while it is hidden gives "destroy" without another "disable".
    EXPECT_EQ(trace, "wake enable start update disable enable update disable destroy ");
}

TEST_F(Nodes, MayDestroyThemselvesFromAnyHook) {
    for (const char* hook : {"wake", "enable", "start", "update", "disable", "destroy"}) {
        const auto root = Build(R"(<node active="false"><Probe/><node><Probe/></node></node>)");
        // Both the parent's and the child's probe get the fatal hook, so a node may go while the
        // walk over its own subtree is still under way.
        for (const auto& probe : root->GetAllInChildren<Probe>()) probe->fatalHook = hook;
        root->SetActive(true);
        Frames(2);
        // For hooks that ran while the tree was shown the root is already gone and its handle is
        // empty. For "destroy", this call is what sets the hook off.
        if (root) root->Destroy();
        Frames(1);
        EXPECT_EQ(GetWorld().NodeCount(), 0) << hook;
    }
}

TEST_F(Nodes, MayDestroyTheirParentsFromTheirOwnCallbacks) {
    // Each way hands the callback to a different mechanism, all bound to the probe or its node.
    // The routine ignores the callback, as its own body does the destroying.
    const std::pair<const char*, std::function<void(Probe&, Action)>> ways[] = {
        {"listener", [](Probe& probe, Action end) { probe.onPoke.Add(&probe, end); }},
        {"timer", [](Probe& probe, Action end) { probe.After(0.1f, end); }},
        {"repeating timer", [](Probe& probe, Action end) { probe.Every(0, 0.1f, end); }},
        {"tween", [](Probe& probe, Action end) { tween::Scale(probe.node, 2, 0.1f).OnComplete(end); }},
        {"timeline", [](Probe& probe, Action end) { Timeline(probe.node).AppendWait(0.1f).AppendCall(end); }},
        {"routine", [](Probe& probe, Action) { probe.Run(probe.EndAtTheEndOfAFrame()); }},
    };
    for (const auto& [way, start] : ways) {
        const auto probe = Build("<node><node><Probe/></node></node>")->Child(0)->Get<Probe>();
        // Captures a handle and not a reference, so that it can be asked right after the
        // destruction whether the probe is gone. The handle must be empty at once, not from the
        // next frame on.
        const Action end = [probe] {
            probe->node->Parent()->Destroy();
            EXPECT_FALSE(probe);
        };
        start(*probe, end);
        // A second callback of the same kind, due at the same moment. The first one has destroyed
        // its owner by then, so it must be dropped and not run.
        start(*probe, [] { ADD_FAILURE(); });
        // Matters for the listener alone; the other ways put nothing on the signal and come due
        // during the wait.
        probe->onPoke.Raise();
        Wait(0.5f);
        EXPECT_EQ(GetWorld().NodeCount(), 0) << way;
        EXPECT_EQ(TaskCount() + TweenCount(), 0) << way;
    }
}

TEST_F(Nodes, AComponentMayTakeItsNodeWithIt) {
    const auto probe = Build("<node><Probe/></node>")->Get<Probe>();
    // Destroying the component runs its destroy hook, which destroys the node that is in the
    // middle of removing it. The node count must be right at once, without a frame in between.
    probe->fatalHook = "destroy";
    probe->Destroy();
    EXPECT_EQ(GetWorld().NodeCount(), 0);
}

TEST_F(Nodes, DeadHandleAbortsOnlyItsCallbackEvenWhenTheSlotIsReused) {
    const auto gone = Node::Create("gone");
    gone->Destroy();
    Frames(1);
    // Created after the frame that follows the destruction, so it can take over the slot that
    // "gone" still points to.
    const auto owner = Node::Create("owner");
    bool laterRan = false;
    StartTimer(owner, 0, [gone] { gone->SetActive(false); });
    StartTimer(owner, 0, [&] { laterRan = true; });
    Frames(1);
    EXPECT_TRUE(laterRan);
    // Had the stale handle reached the new node in its slot, the owner would now be hidden. The
    // use fails instead, which ends that one callback with a fault and lets the second timer run.
    EXPECT_TRUE(owner->IsActive());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Node that has been destroyed")));
}

TEST_F(Nodes, ReparentingKeepsThePlaceInTheWorld) {
    const auto table = Build(R"(<node pos="10 0 0" rot="0 90 0" scale="2"><node pos="0 0 1"/></node>)");
    const auto cup = table->Child(0);
    // The local offset (0, 0, 1) is doubled by the scale and turned onto x by the 90 degrees about
    // y, so 10 + 2 = 12.
    ExpectNear(cup->Position(), {12, 0, 0});
    cup->SetParent(Build(R"(<node pos="0 5 0" rot="30 45 0" scale="4"/>)"));
    ExpectNear(cup->Position(), {12, 0, 0});
    ExpectNear(cup->Euler(), {0, 90, 0});
    // Under a parent of scale 4 the local scale must have become 0.5 for the world scale to stay
    // 2.
    ExpectNear(cup->WorldScale(), Vec3(2));
    // Putting a parent under its own child would close a loop that a walk up the tree could never
    // leave.
    EXPECT_THAT([&] { cup->Parent()->SetParent(cup); }, FailsWith("inside itself"));
}

TEST_F(Nodes, AnchoredChildrenFollowTheirParentsSize) {
    const auto sheet = Build(R"(
        <node size="200 100">
          <node anchor="stretch-top" size="0 30" margin="10 0 20 0"><node anchor="right" pos="-5 0" size="10"/></node>
        </node>)");
    const auto bar = sheet->Child(0);
    // Stretched across the sheet less its side margins: 200 - 10 - 20 = 170. The height of 30 is
    // fixed.
    EXPECT_EQ(bar->Size(), Vec2(170, 30));
    // The bar's right edge is at 100 - 20 = 80, less 5 makes 75. Its middle is half its height
    // below the sheet's top: 50 - 15 = 35.
    ExpectNear(bar->Child(0)->Position(), {75, 35, 0});
    sheet->SetSize({400, 200});
    EXPECT_EQ(bar->Size(), Vec2(370, 30));
    // With the sheet at 400 by 200 the same sums give 180 - 5 = 175 and 100 - 15 = 85, without the
    // children being touched.
    ExpectNear(bar->Child(0)->Position(), {175, 85, 0});
}

TEST_F(Nodes, ActiveOnlySearchIgnoresHiddenAncestors) {
    const auto holder = Build(R"(<node active="0"><node><Probe/></node><node active="0"><Probe/></node></node>)");
    // The holder being hidden doesn't count, but a hidden node below it does, so one of the two
    // probes is found.
    EXPECT_EQ(holder->GetAllInChildren<Probe>().size(), 1u);
    EXPECT_EQ(holder->GetAllInChildren<Probe>(Search::IncludeHidden).size(), 2u);
}

TEST_F(Nodes, CopiesAndSavedTreesKeepTheirReferencesInside) {
    const auto original = Build(kDiner);
    const auto reloaded = Build(bake::Markup::Print(SaveNodes(*original)));
    const auto outsider = Node::Create();
    // Set after the tree was saved, so the reloaded tree has no partner. The copy keeps pointing
    // to the outsider, as there is nothing inside the copied tree to map it to.
    original->Get<Diner>()->partner = outsider;
    const auto copy = Instantiate(original);
    EXPECT_EQ(copy->Get<Diner>()->partner, outsider);

    for (const auto& root : {original, copy, reloaded}) {
        const auto diner = root->Get<Diner>();
        EXPECT_EQ(diner->mood, Mood::VeryHungry);
        // References within the tree must lead to the nodes of the same copy; one still leading to
        // the original would differ from this root's child.
        EXPECT_EQ(diner->box->node, root->Child(0));
        ExpectNear(diner->seat->Position(), {1, 2, 3});
        EXPECT_EQ(diner->courses.at(0).price, 3);
        EXPECT_EQ(diner->courses.at(0).plates, root->Child(1)->Children());
        EXPECT_THAT(diner->lines, ElementsAre(ElementsAre(root->Child(0), root)));
    }
}

// A restaurant is read and copied a piece at a time behind the loading screen; the pieces must add up to the same tree.
TEST_F(Nodes, TreesReadAndCopiedInPiecesAreThoseMadeAtOnce) {
    // Two Diners on one node are one component; the probes show what wakes.
    const std::string xml = R"(
    <node name="diner">
      <Diner mood="very-hungry" box="@seat"><courses price="3" plates="@tray/*"/></Diner>
      <Diner><lines items="@seat @."/></Diner>
      <node name="seat" pos="1 2 3"><BoxCollider/><Probe/></node>
      <node name="tray"><node name="plate"><Probe/></node><node name="plate" active="false"/></node>
      <node name="seat"/>
    </node>)";
    const auto printed = [](const Node& root) { return bake::Markup::Print(SaveNodes(root)); };
    // Nodes are numbered in the order of the tree, as when made at once, since the number breaks ties in drawing.
    const auto inTreeOrder = [](const Node& root) {
        // Collects the numbers parent first, then children in order. The lambda is passed to
        // itself because it can't name itself in its own body.
        std::vector<int> ids;
        const auto walk = [&](const auto& self, const Node& node) -> void {
            ids.push_back(node.Id());
            for (const Node* child : node.ChildList()) self(self, *child);
        };
        walk(walk, root);
        // Looks for a neighbouring pair that fails to rise, so equal numbers count as out of order
        // too: 4, 5, 5 is refused.
        return std::ranges::adjacent_find(ids, std::greater_equal<>()) == ids.end();
    };
    const AssetRef<Template> atOnce = TemplateOf(xml);

    TemplateReader reader(bake::Markup().Expand(bake::Markup::Parse(xml, "test.xml")).Encode());
    int steps = 0;
    while (!reader.Step(2)) ++steps;
    // Guards the test itself: if everything were read in a step or two, the pieces would prove
    // nothing.
    EXPECT_GT(steps, 2);
    const AssetRef<Template> inPieces = reader.Take();
    EXPECT_EQ(printed(*inPieces->Prototype()), printed(*atOnce->Prototype()));
    EXPECT_TRUE(inTreeOrder(*inPieces->Prototype()));

    Instantiation copy(inPieces);
    // Frames run between the steps, so a half-made copy that took part in the world would show up
    // in the trace.
    for (steps = 0; !copy.Step(3); ++steps) Frames(1);
    EXPECT_GT(steps, 2);
    EXPECT_EQ(trace, "");
    const auto placed = copy.Place();
    // Placing wakes the probes on the first seat and the first plate. Start is absent because it
    // waits for a frame.
    EXPECT_EQ(trace, "wake enable wake enable ");
    EXPECT_EQ(printed(*placed), printed(*atOnce->Prototype()));
    EXPECT_TRUE(inTreeOrder(*placed));
    const auto diner = placed->Get<Diner>();
    // Two nodes are called seat, and the name leads to the first of them in the tree.
    EXPECT_EQ(diner->box->node, placed->Child(0));
    EXPECT_EQ(diner->courses.at(0).plates, placed->Child(1)->Children());
    EXPECT_THAT(diner->lines, ElementsAre(ElementsAre(placed->Child(0), placed)));
}

TEST_F(Nodes, WhatIsLeftHalfReadOrHalfCopiedGoes) {
    const int before = GetWorld().NodeCount();
    // The missing stool is named on the third line of the text, and that position must survive the
    // encoding to be reported.
    const Bytes broken = bake::Markup()
                             .Expand(bake::Markup::Parse(R"(<node>
      <node/><node><node/></node>
      <Diner seat='@stool'/></node>)",
                                                         "test.xml"))
                             .Encode();
    {
        TemplateReader reader(broken);
        EXPECT_THAT(
            [&] {
                while (!reader.Step(1)) {
                }
            },
            FailsWith("test.xml:3"));
        // A reader that failed must not hand out the part it had finished.
        EXPECT_THAT([&] { reader.Take(); }, FailsWith("before it was read"));
    }
    {
        const AssetRef<Template> source = TemplateOf(kDiner);
        Instantiation copy(source);
        // The tree has five nodes, so a single step of 3 leaves the copy unfinished.
        copy.Step(3);
        EXPECT_THAT([&] { copy.Place(); }, FailsWith("before it was complete"));
    }
    // Compared after both scopes have closed, since the reader and the copy give up their
    // unfinished nodes when they are destroyed.
    EXPECT_EQ(GetWorld().NodeCount(), before);
}

TEST_F(Nodes, BrokenContentNamesItsLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Waiter/>", "no component called Waiter"},
        {"<Diner/>", "is called seat"},
        {"<Diner seat='@.' box='@.'/>", "has no BoxCollider"},
        {"<Diner seat='@stool'/>", "no node \"stool\""},
        {"<Diner seat='' box='' mood='cross'/>", "Calm, VeryHungry"},
        {"<BoxCollider sise='1'/>", "no field sise"},
        {"<node pos='1 x'/>", "not a number"},
        {"<nod/>", "not a node"},
    };
    for (const auto& [inner, cause] : cases) {
        const auto build = [xml = fmt::format("<node>\n{}</node>", inner)] { TemplateOf(xml); };
        EXPECT_THAT(build, FailsWith(cause));
        EXPECT_THAT(build, FailsWith("test.xml:2"));
    }
    EXPECT_EQ(GetWorld().NodeCount(), 0);
}

TEST_F(Nodes, PoolReuseDropsWhatWasPending) {
    const auto pool = Node::Create()->Add<NodePool>();
    pool->Register(TemplateOf("<node name='coin'><Probe/></node>"));
    const auto coin = pool->Spawn("coin");
    // A lease ends when the node goes back to the pool, unlike a handle, which stays good because
    // the node itself lives on.
    const Lease<Probe> lease = coin->Get<Probe>();
    pool->DespawnAfter(coin, 1);
    tween::Move(coin, {9, 9, 9}, 1);
    lease->After(1, [] { ADD_FAILURE(); });
    Wait(0.5f);

    pool->Despawn(coin);
    // Despawning twice must count once. Were the coin stored twice, both spawns below would return
    // it and two users would share one node.
    pool->Despawn(coin);
    EXPECT_EQ(pool->Spawn("coin"), coin);
    EXPECT_NE(pool->Spawn("coin"), coin);
    // Takes the clock to 1.5 seconds, past the despawn, the tween and the callback that were all
    // due at 1. None of them may touch the coin in its new use.
    Wait(1);
    EXPECT_FALSE(lease);
    EXPECT_TRUE(coin->IsActive());
    // The tween was halfway when the coin went back, so this shows that the position is reset as
    // well.
    EXPECT_EQ(coin->Position(), Vec3(0));
}

TEST_F(Nodes, RaysFindTheNearestLiveBoxOfTheirLayers) {
    const auto root = Build(R"(
        <node>
          <node name="far" layer="13" pos="0 0 10" rot="0 45 0"><BoxCollider size="2"/></node>
          <node name="near" layer="14" pos="0 0 5"><BoxCollider/></node>
          <node name="around"><BoxCollider/></node>
        </node>)");
    // The direction has length 3, but distances below are still in world units. The ray begins
    // inside "around", which doesn't count as a hit.
    const Ray ray{{0, 0, 0}, {0, 0, 3}};
    EXPECT_EQ(Raycast(ray)->node->name, "near");
    // A box of size 2 turned by 45 degrees points an edge at the ray, half a diagonal or about
    // 1.414 before its centre. The mask lets the ray pass the nearer box.
    EXPECT_NEAR(Raycast(ray, 100, MaskOf(13))->distance, 10 - std::sqrt(2.f), 1e-3);
    EXPECT_FALSE(Raycast(ray, 4));
    // Passes beside the far box, whose turned corner reaches x = 1.414. At 1.5 the ray misses
    // narrowly.
    EXPECT_FALSE(Raycast({{1.5f, 0, 0}, {0, 0, 1}}));
    root->Find("near")->SetActive(false);
    EXPECT_EQ(Raycast(ray)->node->name, "far");
}

TEST_F(Nodes, TriggersFireOncePerEntry) {
    int entries = 0;
    const auto door = Build("<node><BoxCollider isTrigger='true'/></node>");
    door->Get<BoxCollider>()->onTriggerEnter.Add(door, [&](auto) { ++entries; });
    const auto walker = Build("<node><BoxCollider/></node>");
    // Enters at 0.5, stays inside at 0, leaves at 3 and enters again at 0, which makes two
    // entries.
    for (const float x : {3.f, 0.5f, 0.f, 3.f, 0.f}) {
        walker->SetPosition({x, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace engine
