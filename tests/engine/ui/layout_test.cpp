/*
 * Checks where the layout components put their children, by comparing rectangles on screen with
 * sums worked out by hand. Prose stands in for text whose height depends on the width it is given,
 * so a row or column has to settle widths before heights. Place turns a node's rectangle into
 * whole numbers measured from the top left of "box", which every scene that uses it must therefore
 * contain. After a change the tests run a frame, or call RebuildLayout, before they look at the
 * result.
 */
#include "engine/ui/layout/layout.h"

#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/world/registry.h"
#include "support/interface_test.h"

namespace engine {
namespace {

/// Wraps as a text does, in lines 10 high.
class Prose : public Graphic {
public:
    void SetLength(float value) {
        length = value;
        // Without this the layout would not learn that its earlier measurements are out of date.
        PreferredSizeChanged();
    }
    float PreferredWidth() const override { return length; }
    // A length of 300 in a width of 150 takes two lines, so 20. The count is mutable because
    // measuring is const.
    float PreferredHeight(float width) const override {
        ++measurements;
        return 10 * std::ceil(length / width);
    }

    float length = 300;
    mutable int measurements = 0;
};

class LayoutTest : public InterfaceTest {
protected:
    LayoutTest() { Components().Add<Prose>(); }

    /// Left, top, width and height, from the top left of the node called "box".
    Vec4 Place(std::string_view name) const {
        const Rect box = ScreenRectOf(At("box")), rect = ScreenRectOf(At(name));
        // Screen y grows upwards, so the distance from the top is taken between the two upper
        // edges.
        return glm::round(Vec4(rect.min.x - box.min.x, box.max.y - rect.max.y, rect.Size()));
    }
};

TEST_F(LayoutTest, CanvasKeepsTheReferenceSizeInViewWithItsCentreAtTheOrigin) {
    Show("<node name='corner' anchor='top-right'/>");
    EXPECT_NEAR(At("corner")->Position().y, 5, 1e-4);
    // Both fit a scale that is the smaller of width / 720 and height / 1280: 1080 by 2400 gives
    // 1.5 and so 720 by 1600, while 1536 by 2048 gives 1.6 and so 960 by 1280.
    const std::pair<Vec2, Vec2> cases[] = {{{1080, 2400}, {720, 1600}}, {{1536, 2048}, {960, 1280}}};
    for (const auto& [pixels, units] : cases) {
        Screen::Resize(pixels.x, pixels.y);
        Frames(1);
        EXPECT_EQ(glm::round(canvas->Size()), units);
        EXPECT_EQ(glm::round(LocalToScreen(At("corner"))), pixels);
    }
}

TEST_F(LayoutTest, RowSharesWhatIsLeftAndGrowsToItsWrappedContent) {
    Show(R"(<node name="box" size="300 0"><HorizontalLayout spacing="10" padding="20 5"/>
              <node name="icon" size="40 10" anchor="top"/>
              <node name="badge" size="99"><IgnoreLayout/></node>
              <node name="column" anchor="stretch-x"><VerticalLayout/><node name="words"><Prose/></node></node>
              <node name="button" size="50 10"/>
            </node>)");
    // Padding leaves 260 across; the icon, the button and two gaps take 110, so the words get 150
    // and wrap to two lines. Their 20 plus 10 of padding makes the height 30. The badge counts for
    // nothing.
    EXPECT_EQ(Place("box"), Vec4(0, 0, 300, 30));
    EXPECT_EQ(Place("icon"), Vec4(20, 5, 40, 10));
    EXPECT_EQ(Place("words"), Vec4(70, 5, 150, 20));
    EXPECT_EQ(Place("button"), Vec4(230, 10, 50, 10));

    At("icon")->SetActive(false);
    The<Prose>("words")->SetLength(700);
    Frames(1);
    // The hidden icon gives up its width and its gap: 260 - 50 - 10 = 200, where 700 wraps to four
    // lines.
    EXPECT_EQ(Place("words"), Vec4(20, 5, 200, 40));
    EXPECT_EQ(Place("box").w, 50);
}

TEST_F(LayoutTest, FittedChildrenGiveWayRatherThanOverflow) {
    Show(R"(<node name="box" size="200 50"><HorizontalLayout justify="center"/>
              <node size="50"/><node name="words"><Prose/></node>
            </node>)");
    // The words would like 300 but only 150 is left beside the fixed child. At a length of 50 the
    // pair is 100 wide, so centring starts it at 50 and the words at 100.
    EXPECT_EQ(Place("words"), Vec4(50, 15, 150, 20));
    The<Prose>("words")->SetLength(50);
    Frames(1);
    EXPECT_EQ(Place("words"), Vec4(100, 20, 50, 10));
}

TEST_F(LayoutTest, GridSharesItsWidthAndCentresAShortLine) {
    Show(R"(<node name="box" size="320 0"><GridLayout columns="3" cell="0 50" spacing="10" justify="center"/>
              <repeat count="4"><node name="cell$i"/></repeat>
            </node>)");
    // A cell width of 0 means an equal share: (320 - 2 * 10) / 3 = 100. The fourth cell is alone
    // on its line and starts at (320 - 100) / 2 = 110.
    EXPECT_EQ(Place("cell2"), Vec4(220, 0, 100, 50));
    EXPECT_EQ(Place("cell3"), Vec4(110, 60, 100, 50));
    EXPECT_EQ(Place("box").w, 110);
}

TEST_F(LayoutTest, MeasuresOnlyAfterAChangeOrOnDemandEvenWhileHidden) {
    Show(R"(<node name="box" size="100 0"><VerticalLayout/><node name="words"><Prose/></node></node>)");
    const Handle<Prose> words = The<Prose>("words");
    words->measurements = 0;
    // Moving the box changes no size, so it must not cause a measurement.
    At("box")->SetAnchoredPosition({30, 30});
    Frames(3);
    EXPECT_EQ(words->measurements, 0);

    At("box")->SetActive(false);
    words->SetLength(500);
    // Takes effect at once, with no frame run and the box inactive: 500 in a width of 100 makes
    // five lines, 50 high.
    RebuildLayout(words->node);
    EXPECT_EQ(At("box")->Size().y, 50);
}

}  // namespace
}  // namespace engine
