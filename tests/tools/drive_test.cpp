/*
 * Drives a small stage with text commands and checks their effects, their answers and their error
 * messages. SetStage builds the stage from markup before each test: boxes in the world and touch
 * areas on a canvas, some of them covered, hidden or off screen. Do runs a command whose answer is
 * wanted, while RunCommand is called directly where the command should fail. One test sets the
 * stage twice to compare two runs.
 */
#include "bake/markup/markup.h"
#include "drive/commands.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "engine/ui/pointer_handler.h"
#include "engine/world/picking.h"
#include "engine/world/template.h"
#include "support/play_test.h"

namespace drive {
namespace {

using testing::HasSubstr;

class DriveTest : public PlayTest {
protected:
    DriveTest() { SetStage(); }

    void SetStage() {
        StartIn("");
        // The camera stands 10 up and 17.32 back, tilted down by 30 degrees. As 10 / 17.32 is the
        // tangent of 30, it looks straight at the origin, where the crate is. On the canvas later
        // siblings lie on top, so `bar` covers `buried` and the unnamed strip covers `low`.
        const Element stage = bake::Markup::Parse(R"(
            <node name="Stage">
              <node name="Camera" pos="0 10 -17.32" rot="30 0 0"><Camera background="#3fb8a9"/></node>
              <node name="crate"><BoxCollider/></node>
              <node name="far" pos="40 0 0"><BoxCollider/></node>
              <node name="under" pos="0 0 8"><BoxCollider/></node>
              <node name="Panel">
                <Canvas/>
                <node name="buried" anchor="top" size="100 100"><PointerTrigger/></node>
                <node name="bar" anchor="top" size="720 300"><PointerTrigger/></node>
                <node name="gone" size="100 100" active="false"><PointerTrigger/></node>
                <node name="low" anchor="bottom" size="100 100"><PointerTrigger/></node>
                <node anchor="bottom" size="720 200"><PointerTrigger/></node>
              </node>
            </node>)",
                                                  "stage.xml");
        Instantiate(std::make_shared<Template>(stage));
        Wait(0.1);
    }
};

TEST_F(DriveTest, TapsGoThroughTheHitTests) {
    int clicks = 0;
    const Handle<PointerTrigger> bar = Find("bar")->Get<PointerTrigger>();
    bar->onClick.Add(bar, [&](const PointerEvent&) { ++clicks; });
    Tap("Panel/bar");
    Do("tap 360 20");
    // Lands on the strip at the bottom, so only the two taps before it count for the bar.
    Do("tap 360 1260");
    EXPECT_EQ(clicks, 2);

    // The crate lies in the camera's line of sight, so its tap falls on the middle of the 720 by
    // 1280 screen.
    Do("tap crate");
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(360, 640)), 1);
}

TEST_F(DriveTest, SaysWhyACommandFails) {
    // A node without a name is shown by its index among its siblings, counted from 0, hence [4]. A
    // path has to match whole names, so "anel/bar" finds nothing. The last command holds a byte
    // that is not valid UTF-8, and it must still get an answer.
    const std::pair<const char*, const char*> cases[] = {{"tap buried", "covered by Stage/Panel/bar"},
                                                         {"tap under", "covered by Stage/Panel/bar"},
                                                         {"tap low", "covered by Stage/Panel/[4]"},
                                                         {"tap gone", "hidden"},
                                                         {"tap far", "off screen"},
                                                         {"tap 800 10", "off screen"},
                                                         {"tap anel/bar", "no node"},
                                                         {"wait", "needs SECONDS"},
                                                         {"wait nan", "number"},
                                                         {"wait -1", "negative"},
                                                         {"drag 1 2 3", "missing"},
                                                         {"key Banana", "banana"},
                                                         {"juggle \xff", "no command"}};
    for (const auto& [command, cause] : cases) {
        const Answer answer = RunCommand(Player(), command);
        EXPECT_FALSE(answer.ok) << command;
        EXPECT_THAT(answer.json, HasSubstr(cause));
    }
}

TEST_F(DriveTest, AwayMovesTheClockWhileUnfocused) {
    std::vector<std::int64_t> times;
    GetWorld().onFocus.Add(&GetWorld(), [&](bool) { times.push_back(WallClock::LocalTicks()); });
    Do("away 90");
    Quit();
    // Losing the focus, getting it back and quitting make three calls.
    ASSERT_EQ(times.size(), 3) << "closing loses the focus too";
    // 90 minutes are 5400 seconds.
    EXPECT_EQ(times[1] - times[0], 5400 * WallClock::kTicksPerSecond);
}

TEST_F(DriveTest, AFreshGameRepeatsItself) {
    // The next random number is part of the result, so runs that look alike but drew differently
    // still count as different.
    const auto play = [&] { return std::tuple(Do("monkey 20"), Do("tree"), Random::Real(), Input::PointerPosition()); };
    const auto first = play();
    SetStage();
    EXPECT_EQ(play(), first);
    EXPECT_THAT(std::get<1>(first), HasSubstr(R"("path":"Stage/Panel/bar","rect":[0,0,720,300])"));
}

TEST_F(DriveTest, SlowestTellsTheLongestUpdateSinceItWasLastAsked) {
    Do("wait 0.5");
    EXPECT_THAT(Do("slowest"), testing::Not(HasSubstr(R"("updateMaxMs":0.0,)")));
    // Asking clears the maximum, so a second question right after the first finds 0.
    EXPECT_THAT(Do("slowest"), HasSubstr(R"("updateMaxMs":0.0,"updateMaxCpuMs":0.0})"));
}

TEST_F(DriveTest, AShotShowsTheScene) {
    // The space in the file name checks that the path is not cut off at it.
    Do("shot " + (folder.path / "a shot.png").string());
    const Bitmap shot = DecodePng(ReadFile(folder.path / "a shot.png"));
    EXPECT_EQ(shot.height, 1280);
    // A spot near the lower left corner where nothing is drawn, so it shows the camera's
    // background.
    EXPECT_EQ(shot.At(5, 1200), Color32::From(Color::Hex(0x3fb8a9)));
}

}  // namespace
}  // namespace drive
