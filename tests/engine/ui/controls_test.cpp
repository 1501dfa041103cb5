/*
 * Drives the pointer, button, toggle and virtual list code through simulated touches and checks
 * what reaches the listeners. A test shows a small scene written as markup, hooks listeners to its
 * nodes by name, then presses, slides, lifts or waits, and compares the record with the expected
 * order. Listeners write into two shared lists, heard and filled, which are emptied with
 * std::exchange or clear between the phases of a test, so a later check sees only its own events.
 * Listeners go on after the scene is shown, since they are attached to nodes found in it.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"
#include "engine/world/registry.h"
#include "support/interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public InterfaceTest {
protected:
    void Record(std::string_view name) {
        // The listener holds the view and not a copy of the text, so the name must outlive it; the
        // tests pass string literals.
        The<Button>(name)->onClick.Add(canvas, [this, name] { heard.emplace_back(name); });
    }

    /// 400 high, with rows of 100.
    Handle<VirtualList> ShowList() {
        Show(R"(<node name="list" size="400"><VirtualList/><ClipMask/>
                  <node name="content" anchor="stretch-top"><node name="row" size="0 100"><Button/></node></node>
                </node>)");
        // Hooked up before the list is returned, so that the rows filled by the caller's first
        // Init are recorded too.
        The<VirtualList>("list")->onRow.Add(canvas, [this](int index, Handle<Node>) { filled.push_back(index); });
        return The<VirtualList>("list");
    }

    /// Writes down each of a trigger's events, by name, as it comes.
    void HearAll(PointerTrigger& pad) {
        for (const auto& [signal, name] :
             {std::pair(&pad.onDown, "down"), {&pad.onUp, "up"}, {&pad.onClick, "click"}, {&pad.onExit, "exit"}}) {
            signal->Add(canvas, [this, name = name](const PointerEvent&) { heard.push_back(name); });
        }
    }

    std::vector<std::string> heard;
    // Item indices in the order onRow reported them; an index comes again when its row is filled
    // again.
    std::vector<int> filled;
};

// Admits points left of x = 360 only, so an image sharing its node blocks touches on that side and
// lets those on the right through to what lies behind.
class Hole : public Widget {
    bool AdmitsPointer(Vec2 screenPoint) const override { return screenPoint.x < 360; }
};

TEST_F(ControlsTest, TouchGoesToTheFrontmostThingThatTakesIt) {
    // Registered before Show, because the markup names the component.
    Components().Add<Hole>();
    // "left" loses its tap to the mask, which blocks on that side. "clipped" spans 74 to 124 above
    // its parent's centre while the clip reaches only 5, so nothing of it can be touched. The two
    // 999-sized images would cover "right", but one is in a group that takes no pointer and the
    // other is scaled to nothing.
    Show(R"(<node name="left" size="100" pos="-200 0"><Button/></node>
            <node name="right" size="100" pos="200 0"><Button/><node name="art" size="300"><Image/></node></node>
            <node size="10" pos="200 300"><ClipMask/><node name="clipped" size="50" pos="0 99"><Button/></node></node>
            <node><OpacityGroup takesPointer="false"/><node size="999"><Image blocksPointer="true"/></node></node>
            <node size="999" scale="0"><Image blocksPointer="true"/></node>
            <node name="mask" anchor="stretch"><Image blocksPointer="true"/><Hole/></node>)");
    for (const char* name : {"left", "right", "clipped"}) {
        Record(name);
        Tap(name);
    }
    EXPECT_THAT(heard, ElementsAre("right"));
    // Reports on the latest press, the one at "clipped", which met no control and no blocking
    // image.
    EXPECT_FALSE(Pointer::BeganOnInterface());
    EXPECT_FALSE(FindTapPoint(At("left")));
    EXPECT_FALSE(FindTapPoint(At("clipped")));
    EXPECT_TRUE(FindTapPoint(At("right")));
    EXPECT_TRUE(FindTapPoint(At("art")));
}

TEST_F(ControlsTest, EventsComeInOrderAndSlidingOffCancelsTheClick) {
    Show("<node name='pad' size='100'><PointerTrigger/></node>");
    PointerTrigger& pad = *The<PointerTrigger>("pad");
    HearAll(pad);
    Tap("pad");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click", "exit"));
    Press(CenterOf("pad"));
    // The pad reaches 50 from its centre, so 200 to the side is well off it: the exit comes before
    // the up, and no click follows.
    Slide({200, 0});
    Lift();
    EXPECT_THAT(heard, ElementsAre("down", "exit", "up"));
}

// A press whose release was lost, as the window's focus moved away: it ends without a click, the mouse moving with
// its button up drags nothing, and the next press is a press of its own.
TEST_F(ControlsTest, ACancelledPressClicksNothingAndTheNextOneLands) {
    Show("<node name='pad' size='100'><PointerTrigger/></node>");
    PointerTrigger& pad = *The<PointerTrigger>("pad");
    HearAll(pad);
    Press(CenterOf("pad"));
    Input::PostTouchCancel(0);
    Frames(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "exit"));
    EXPECT_FALSE(Pointer::Pressed());
    // Moves with no press under way, so any event recorded here would come from a drag that should
    // have ended.
    Slide({300, 0});
    Frames(2);
    EXPECT_THAT(heard, testing::IsEmpty());
    Tap("pad");
    EXPECT_THAT(heard, ElementsAre("down", "up", "click", "exit"));
}

// A finger that wavers by a pixel is still tapping what it pressed, whatever that did under it meanwhile; only
// something laid over it takes the tap.
TEST_F(ControlsTest, AnUnsteadyTapStaysWithWhatItPressed) {
    struct Case {
        const char* what;
        const char* node;
        void (*meanwhile)(Node&);
        bool clicks;
    };
    // On screen the button first spans 10 to 110 right of the centre, and the press lands at 14.
    // Shrunk to 0.8 it spans 20 to 100, and with the panel at full scale 20 to 220, so in both
    // cases the finger is no longer over it and the click must come from what was pressed.
    const Case cases[] = {
        {"shrinks under the finger", "button", [](Node& node) { node.SetLocalScale(0.8f); }, true},
        {"moves with a panel that grows", "panel", [](Node& node) { node.SetLocalScale(1); }, true},
        {"is covered", "cover", [](Node& node) { node.SetActive(true); }, false},
    };
    for (const Case& each : cases) {
        Show(
            R"(<node name="panel" size="400" scale="0.5"><node name="button" size="200 100" pos="120 0"><Button/></node></node>
                <node name="cover" anchor="stretch" active="false"><Image blocksPointer="true"/></node>)");
        Record("button");
        const Rect button = ScreenRectOf(At("button"));
        // Four pixels inside the left edge, close enough for the changes below to pull that edge
        // past the finger.
        Press({button.min.x + 4, button.Center().y});
        each.meanwhile(*At(each.node));
        Frames(1);
        Slide({1, 1});
        Lift();
        EXPECT_EQ(std::exchange(heard, {}).size(), each.clicks ? 1u : 0u) << each.what;
    }
}

// Destroys its own node on "Close" and returns true for that name alone, telling the caller
// whether the action was handled.
class Closer : public Component, public ActionTarget {
    bool RunAction(std::string_view name) override {
        if (name == "Close") node->Destroy();
        return name == "Close";
    }
};

TEST_F(ControlsTest, ButtonRunsWhatContentDeclaresUnlessUnusable) {
    Components().Add<Closer>();
    // The action is declared on the button but handled by the component on the panel above it.
    Show(R"(<node name="tip" active="false"/>
            <node name="panel"><Closer/><node name="b" size="99"><Button action="Close" show="@tip" sound="pop"/></node>
            </node>)");
    OnControlSound().Add(canvas, [this](std::string_view sound) { heard.emplace_back(sound); });
    The<Button>("b")->SetInteractable(false);
    Tap("b");
    The<Button>("b")->SetInteractable(true);
    Tap("b");
    // A single "pop" for two taps shows that the first, made while the button was not
    // interactable, ran nothing.
    EXPECT_THAT(heard, ElementsAre("pop"));
    EXPECT_TRUE(At("tip")->IsActive());
    EXPECT_FALSE(At("panel"));
}

TEST_F(ControlsTest, TogglesInAGroupReportChangesOnly) {
    Show(R"(<node><ToggleGroup/>
              <node name="a" size="99" pos="-99 0"><Toggle isOn="true" whenOn="@page"/></node>
              <node name="b" size="99" pos="99 0"><Toggle/></node>
            </node><node name="page"/>)");
    for (const char* name : {"a", "b"}) {
        The<Toggle>(name)->onValueChanged.Add(canvas,
                                              [=, this](bool on) { heard.push_back(name + std::to_string(on)); });
    }
    // Turning "b" on turns "a" off first, giving "a0" then "b1". The second tap finds "b" already
    // on and, in a group, leaves it so without an event.
    Tap("b");
    Tap("b");
    EXPECT_FALSE(At("page")->IsActive());
    The<Toggle>("b")->SetOn(true);
    // Code may turn off the one toggle that is on, which a tap may not; the SetOn(true) before it
    // changed nothing and so reported nothing.
    The<Toggle>("b")->SetOn(false);
    The<Toggle>("b")->SetOn(true);
    EXPECT_THAT(heard, ElementsAre("a0", "b1", "b0", "b1"));
}

TEST_F(ControlsTest, ListFillsOnlyTheRowsInViewAndKeepsItsPlace) {
    const Handle<VirtualList> list = ShowList();
    // Two items to a line makes four lines fill the 400 of height, which is items 0 to 7, each 200
    // wide.
    list->Init(1000, 2);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(list->RowAt(3)->Size(), Vec2(200, 100));
    list->ScrollToLine(1);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(8, 9));
    // Fills the visible items afresh without moving the view, still two to a line.
    list->Init(1000);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));

    list->ScrollToItem(999, 2);
    Wait(2.1f);
    EXPECT_TRUE(FindTapPoint(At("row999")));
    // The list has travelled past hundreds of lines, so a low child count means rows are reused
    // and not piled up.
    EXPECT_LT(list->content->ChildCount(), 100);

    filled.clear();
    list->Init(3);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2));
    EXPECT_EQ(list->content->GetAllInChildren<Button>().size(), 3u);
}

TEST_F(ControlsTest, DraggingARowScrollsInsteadOfClickingAndSpringsBack) {
    const Handle<VirtualList> list = ShowList();
    list->Init(30);
    Record("row2");
    Press(CenterOf("row2"));
    // A move of 5 pixels still counts as a tap, unlike the 120 below.
    Slide({3, 4});
    Lift();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("row2"));

    Press(CenterOf("row2"));
    Slide({0, 120}, 6);
    // The content stays under the finger, from where it landed.
    EXPECT_NEAR(list->Offset(), 120, 0.1);
    Lift();
    Wait(3);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_GT(list->Offset(), 300);

    list->ScrollToTop();
    Press(CenterOf("row0"));
    // Pulls the content down past its top, which gives a negative offset until the release lets it
    // spring back to exactly 0.
    Slide({0, -300}, 10);
    EXPECT_LT(list->Offset(), -50);
    Lift();
    Wait(1);
    EXPECT_EQ(list->Offset(), 0);

    Input::PostWheel(-1, CenterOf("list"));
    Wait(0.5f);
    EXPECT_GT(list->Offset(), 50);
}

// A row that slides under the finger isn't the one the player aimed at.
TEST_F(ControlsTest, TouchingAGlidingListStopsItWithoutPressingARow) {
    const Handle<VirtualList> list = ShowList();
    list->Init(100);
    // Hooks the rows that exist at the time of the call, so it has to run again after the list has
    // moved on.
    const auto listen = [this](VirtualList& list) {
        for (const Handle<Button>& row : list.content->GetAllInChildren<Button>())
            row->onClick.Add(canvas, [this] { heard.emplace_back("row"); });
    };
    // Starts 150 below the centre so that a slide of 300 ends 150 above it, inside the list's 200
    // either way.
    Press(CenterOf("list") - Vec2(0, 150));
    Slide({0, 300}, 3);
    Lift();
    Frames(5);
    listen(*list);
    Press(CenterOf("list"));
    Lift();
    const float stopped = list->Offset();
    Wait(1);
    EXPECT_NEAR(list->Offset(), stopped, 1);
    EXPECT_THAT(heard, testing::IsEmpty());

    // At rest, the same touch presses the row.
    listen(*list);
    Press(CenterOf("list"));
    Lift();
    // A row may have been hooked by both calls and be heard twice for one click, so the count is
    // left open.
    EXPECT_THAT(heard, testing::Not(testing::IsEmpty()));
}

TEST_F(ControlsTest, AFlickGlidesOnHoweverQuickUnlessTheFingerRestsFirst) {
    struct Case {
        const char* what;
        int movingFrames, restingFrames;
        /// Where the view comes to rest, give or take a quarter of the way from where the finger left it.
        float settles;
    };
    const Case cases[] = {
        {"moved and lifted in one frame", 0, 0, 3770},
        {"a 50 ms flick", 3, 0, 2290},
        {"a slow drag let go", 20, 0, 690},
        {"a flick held still before lifting", 3, 20, 300},
    };
    const Handle<VirtualList> list = ShowList();
    // A hundred rows leave 9600 to scroll, far beyond the longest glide expected, so the end of
    // the list cuts none short.
    list->Init(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->ScrollToTop();
        Press(CenterOf("list") - Vec2(0, 150));
        if (c.movingFrames == 0) {
            // Posts the move without running a frame, and advances the shared finger position with
            // it so that it matches the touch.
            Input::PostTouchMove(0, finger += Vec2(0, 300));
        } else {
            Slide({0, 300}, c.movingFrames);
        }
        Frames(c.restingFrames);
        Lift();
        // The whole of the finger's travel, however quick.
        EXPECT_NEAR(list->Offset(), 300, c.settles > 1000 ? 150 : 20);
        Wait(3);
        // For 2290 the margin is (2290 - 300) / 4, about 498. For the flick held still it is only
        // 0.1, so that one must not glide at all.
        EXPECT_NEAR(list->Offset(), c.settles, (c.settles - 300) / 4 + 0.1f);
    }

    // A flick whose release was lost stops where it was: the button went up at some unknown time.
    list->ScrollToTop();
    Press(CenterOf("list") - Vec2(0, 150));
    Slide({0, 300}, 3);
    Input::PostTouchCancel(0);
    Frames(1);
    const float left = list->Offset();
    Wait(3);
    EXPECT_NEAR(list->Offset(), left, 0.1f);
    EXPECT_NEAR(left, 300, 20);
}

}  // namespace
}  // namespace engine
