/*
 * Builds small interfaces from markup and drives them with touches and simulated time, to pin down
 * how the widgets react to holds, taps, hiding and repeated shows. The fixture registers the
 * widget components before a test body runs, since the markup names them. The button tests share
 * one click counter: ShowButton wires it to the node b, and holds and taps on that node then raise
 * it. The walk light is reached through its shared instance, and its test calls the update by hand
 * after each frame.
 */
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "framework/widgets/auto_hide.h"
#include "framework/widgets/button_click.h"
#include "framework/widgets/button_extend.h"
#include "framework/widgets/components.h"
#include "framework/widgets/frame_animation.h"
#include "framework/widgets/switch.h"
#include "framework/widgets/ui_walk_light.h"
#include "support/interface_test.h"

namespace framework {
namespace {

class WidgetsTest : public InterfaceTest {
protected:
    WidgetsTest() { RegisterWidgetComponents(); }

    // The markup passed in has to bring a component that The<Button> can find on the node, because
    // the listener is added to it.
    void ShowButton(std::string_view components) {
        Show(fmt::format("<node name='b' size='100'><Image/>{}</node>", components));
        The<Button>("b")->onClick.Add(canvas, [this] { ++clicks; });
    }
    void Hold(float seconds) {
        Press(CenterOf("b"));
        Wait(seconds);
        Lift();
    }

    int clicks = 0;
};

TEST_F(WidgetsTest, LongPressRepeatsInRealTimeAndSwallowsItsClick) {
    ShowButton("<ButtonExtend/>");
    const Handle<ButtonExtend> button = The<ButtonExtend>("b");
    Hold(1);
    EXPECT_EQ(clicks, 1) << "nobody has asked for the repeat";

    // The limit of 99 is out of reach for a one-second hold, so the listener first only counts;
    // lowering it to 2 later makes it end the repeat from inside its own callback.
    int presses = 0, limit = 99;
    button->OnPress().Add(canvas, [&] {
        if (++presses == limit) button->SetOverLongPress(true);
    });
    // With the scale at zero, the presses counted below can only come from a clock that ignores
    // game time.
    Time::SetScale(0);
    Hold(0.25f);
    EXPECT_EQ(presses, 0);
    Hold(1);
    EXPECT_NEAR(presses, 7, 1);
    presses = 0;
    limit = 2;
    Hold(1);
    EXPECT_EQ(presses, 2);
    // One click is from the hold before the listener was added and one from the quarter-second
    // hold; the two holds that repeated added none.
    EXPECT_EQ(clicks, 2);

    // Hiding the node under the finger must leave it at full scale, although no lift has come.
    Press(CenterOf("b"));
    Wait(0.2f);
    At("b")->SetActive(false);
    Wait(0.5f);
    EXPECT_EQ(At("b")->LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, LookingUnaffordableStillClicks) {
    ShowButton("<ButtonExtend/>");
    ButtonExtend& button = *The<ButtonExtend>("b");
    button.normalSprite = std::make_shared<Sprite>();
    button.disableSprite = std::make_shared<Sprite>();
    button.SetCanInteractable(false);
    Tap("b");
    button.SetInteractable(true);
    EXPECT_TRUE(button.CanInteractable());
    button.SetInteractable(false);
    EXPECT_FALSE(button.CanInteractable());
    Tap("b");
    // Two taps but one click: the first lands while only SetCanInteractable is off, the second
    // after SetInteractable(false).
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, HeldPlainButtonClicksUntilItBecomesUnusable) {
    ShowButton("<Button/><ButtonClick/>");
    Press(CenterOf("b"));
    // The finger is never lifted here, so the clicks come from the hold itself: none by 0.35 s,
    // three by 0.65 s.
    Wait(0.35f);
    EXPECT_EQ(clicks, 0);
    Wait(0.3f);
    EXPECT_EQ(clicks, 3);
    The<Button>("b")->SetInteractable(false);
    Wait(0.5f);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(At("b")->LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, SwitchesAreRadioButtonsThatReportEverySet) {
    Show(R"(<node name="g"><SwitchGroup/>
              <repeat count="2"><node name="s$i" size="99" pos="${i * 99} 0"><Switch group="@g"/><node name="showBg"/></node></repeat>
            </node>)");
    std::vector<bool> reports;
    The<Switch>("s1")->onValueChanged.Add(canvas, [&](bool on) { reports.push_back(on); });
    for (const char* name : {"s0", "s1", "s1"}) Tap(name);
    EXPECT_FALSE(At("s0")->Child(0)->IsActive());
    EXPECT_TRUE(At("s1")->Child(0)->IsActive());
    The<Switch>("s1")->SetOn(true);
    Tap("s0");
    // The second true comes while s1 is already on, so a report doesn't need a change. The false
    // is the tap on s0 turning s1 off through the group.
    EXPECT_THAT(reports, testing::ElementsAre(true, true, false));
}

TEST_F(WidgetsTest, SpriteAnimationPlaysOnceHidesAndStartsAfresh) {
    // Built inactive, so that the sprites are in place before the animation first starts.
    const Handle<Node> node = Build("<node active='false'><SpriteRenderer/><UISpriteAnimation m_sep='0.06'/></node>");
    UISpriteAnimation& animation = *node->Get<UISpriteAnimation>();
    animation.SpriteArray = {std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    for (int round = 0; round < 2; ++round) {
        node->SetActive(true);
        for (const AssetRef<Sprite>& sprite : animation.SpriteArray) {
            EXPECT_TRUE(node->IsActive());
            EXPECT_EQ(node->Get<SpriteRenderer>()->sprite, sprite);
            // Four frames have to outlast m_sep: at sixty frames a second they take about 0.067 s,
            // while three would take only 0.05 s.
            Frames(4);
        }
        EXPECT_FALSE(node->IsActive());
    }
}

TEST_F(WidgetsTest, TheWalkLightLiesOverTheFilledPartAndWalksAcrossOnce) {
    Show("<node name='bar' size='200 24'><node name='light' anchor='left' size='0 24'/></node>");
    UIWalkLight& light = UIWalkLight::Instance();
    light.StartWalkLight(*At("light"), 0.5f);
    // The light starts with no width, so the 100 is half of the bar's 200.
    EXPECT_EQ(At("light")->Size(), Vec2(100, 24));
    EXPECT_EQ(At("light")->AnchoredPosition(), Vec2(-5, 0));

    float lowest = 1;
    // The cap makes a walk that doesn't end fail the check on isLoop rather than hang the test.
    for (int frame = 0; frame < 120 && light.isLoop; ++frame) {
        Frames(1);
        light.UpdateEff();
        lowest = std::min(lowest, light.mainOffset.x);
    }
    EXPECT_FALSE(light.isLoop);
    EXPECT_LT(lowest, -0.7f);
    EXPECT_EQ(light.mainOffset.x, 1) << "a finished walk waits at its start";
}

TEST_F(WidgetsTest, AutoHideCountsFromTheLatestShow) {
    Show("<node name='tip'><AutoHide hideTime='2'/></node>");
    EXPECT_FALSE(At("tip")->IsActive());
    for (int show = 0; show < 2; ++show) {
        The<AutoHide>("tip")->OnShow();
        // The second show comes at 1.9 s, so the tip is due to go at 3.9 s: still up at 3.8 s,
        // gone at 4.0 s. A count kept from the first show would have hidden it at 2 s.
        Wait(1.9f);
        EXPECT_TRUE(At("tip")->IsActive());
    }
    Wait(0.2f);
    EXPECT_FALSE(At("tip")->IsActive());
}

}  // namespace
}  // namespace framework
