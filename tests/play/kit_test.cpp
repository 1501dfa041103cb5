/*
 * Exercises the interface controls on the KitSamples scene, which the fixture starts for each
 * test. Some tests tap the scene's own samples by name and read the state of the control behind
 * them; others build nodes of their own for the debug button and the growing background. The coin
 * test goes past the controls and compares the pixels of two sprites.
 */
#include "engine/assets/library.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/inspect.h"
#include "framework/widgets/texture_adapt_text.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace framework;

class KitTest : public PlayTest {
protected:
    KitTest() { StartIn("KitSamples"); }
};

TEST_F(KitTest, NoSampleTextIsClipped) {
    Tap("open");
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const Handle<Text> text = shown.node->Get<Text>();
        // Nodes without a Text pass, so only real texts are judged.
        EXPECT_FALSE(text && text->IsClipped()) << shown.node->Path();
    }
}

// A price inside a sentence, such as a grey button's tip, shows the same coin as the counters and the price buttons.
TEST_F(KitTest, ACoinInATextIsTheCoinOfTheCounters) {
    // A picture's colours on an even grid over it.
    const auto grid = [](const Sprite& sprite) {
        const Bitmap page = sprite.texture->ReadPixels();
        // The top row comes from uv.max.y and the bottom one from uv.min.y, so the uv box runs
        // against the bitmap's rows; with the two swapped, the height would be negative.
        const int left = static_cast<int>(sprite.uv.min.x * page.width),
                  top = static_cast<int>(sprite.uv.max.y * page.height);
        const int width = static_cast<int>(sprite.uv.max.x * page.width) - left,
                  height = static_cast<int>(sprite.uv.min.y * page.height) - top;
        std::vector<Color32> cells;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                // Samples the middle of each cell: in a picture 64 pixels wide, column 0 reads
                // pixel 4 and column 7 pixel 60. Pictures of different sizes can thus be compared
                // cell by cell.
                cells.push_back(page.At(left + (2 * column + 1) * width / 16, top + (2 * row + 1) * height / 16));
            }
        }
        return cells;
    };
    const std::vector<Color32> inText = grid(*Assets().Open("inline")->Load<Sprite>("coin")),
                               counted = grid(*Assets().Open("ui")->Load<Sprite>("coin"));
    int unlike = 0;
    for (std::size_t i = 0; i < inText.size(); ++i) {
        const glm::ivec4 a(inText[i].r, inText[i].g, inText[i].b, inText[i].a),
            b(counted[i].r, counted[i].g, counted[i].b, counted[i].a);
        const glm::ivec4 difference = glm::abs(a - b);
        // A cell counts as unlike when its worst channel, alpha included, is more than 48 apart.
        // The signed vectors keep the subtraction from wrapping.
        unlike += std::max({difference.r, difference.g, difference.b, difference.a}) > 48;
    }
    EXPECT_LE(unlike, 4) << "of 64";
}

TEST_F(KitTest, ListOnAHiddenPageCanBeFilledAndKeepsItsChoiceWhileScrolling) {
    const Handle<VirtualList> list = Find("rows")->Get<VirtualList>();
    Find("tiles")->SetActive(false);
    // Filled before its node is activated, which is the order that a hidden page imposes.
    list->Init(40);
    list->node->SetActive(true);
    Tap("row0");
    Tap("row1");
    list->ScrollToItem(39);
    EXPECT_TRUE(FindTapPoint(list->RowAt(39)));
    // Row 1 has no node while it is scrolled away, so its choice can't live in the row's toggle
    // alone and has to be put back when the row returns.
    EXPECT_FALSE(list->RowAt(1));
    list->ScrollToTop();
    EXPECT_FALSE(list->RowAt(0)->Get<Toggle>()->IsOn());
    EXPECT_TRUE(list->RowAt(1)->Get<Toggle>()->IsOn());
}

TEST_F(KitTest, DropdownOpensAtItsValueAndReportsOnlyChanges) {
    const Handle<Dropdown> dropdown = GetWorld().FindFirst<Dropdown>();
    std::vector<int> values;
    dropdown->onValueChanged.Add(dropdown, [&](int value) { values.push_back(value); });
    dropdown->SetValue(99);
    for (const char* target : {"option8", "option6", "Canvas/dropdown"}) {
        Tap("choice");
        Tap(target);
        EXPECT_FALSE(dropdown->IsOpen());
    }
    // The 99 never reaches the listener as such, and the third round, which folds the list by
    // tapping the dropdown itself, reports nothing.
    EXPECT_THAT(values, testing::ElementsAre(8, 6));
}

TEST_F(KitTest, DebugButtonLiesOnTopAndGoesWithItsOwner) {
    const Handle<Node> owner = Node::Create();
    int clicks = 0;
    DebugGui::OnGui().Add(owner, [&](DebugGui& gui) {
        gui.StackedLabel("a line of the log", {});
        // Button returns whether it was clicked, and the callback runs again while the test waits,
        // so a count of 1 also shows that one tap is reported only once.
        clicks += gui.Button({{0, 0}, {720, 200}}, "Debug");
    });
    Tap("Debug");
    Wait(0.1);
    EXPECT_EQ(clicks, 1);
    // The callback is tied to this node, so destroying it has to take the button away too.
    owner->Destroy();
    Wait(0.1);
    EXPECT_FALSE(GetWorld().Find("Debug"));
}

TEST_F(KitTest, BackgroundGrowsWithItsTextButNeverBelowItsPicture) {
    const Handle<Node> node = Node::Create();
    // Kept inactive until the picture, text and offset are set, so that activation finds the
    // adapter complete.
    node->SetActive(false);
    TextureAdaptText& adapter = *node->Add<TextureAdaptText>();
    adapter.texture = node->Add<Image>();
    adapter.texture->SetSprite(LoadAsset<Sprite>("ui/callout"));
    adapter.needAdaptText = Node::Create("", node)->Add<Text>();
    adapter.offset = Vec2(20);
    node->SetActive(true);

    const Vec2 grown = adapter.TextureSelfAdaptText("A second helping");
    EXPECT_FLOAT_EQ(grown.x, adapter.needAdaptText->PreferredWidth() + 20);
    // One letter plus the offset of 20 is smaller than the picture, so the result falls back to
    // the sprite's own size.
    EXPECT_EQ(adapter.TextureSelfAdaptText("A"), adapter.texture->GetSprite()->size);
}

}  // namespace
}  // namespace drive
