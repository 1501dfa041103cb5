#include "engine/assets/library.h"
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
        EXPECT_FALSE(text && text->IsClipped()) << shown.node->Path();
    }
}

TEST_F(KitTest, ListOnAHiddenPageCanBeFilledAndKeepsItsChoiceWhileScrolling) {
    const Handle<VirtualList> list = Find("rows")->Get<VirtualList>();
    Find("tiles")->SetActive(false);
    list->Init(40);
    list->node->SetActive(true);
    Tap("row0");
    Tap("row1");
    list->ScrollToItem(39);
    EXPECT_TRUE(FindTapPoint(list->RowAt(39)));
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
    EXPECT_THAT(values, testing::ElementsAre(8, 6));
}

TEST_F(KitTest, DebugButtonLiesOnTopAndGoesWithItsOwner) {
    const Handle<Node> owner = Node::Create();
    int clicks = 0;
    DebugGui::OnGui().Add(owner, [&](DebugGui& gui) {
        gui.StackedLabel("a line of the log", {});
        clicks += gui.Button({{0, 0}, {720, 200}}, "Debug");
    });
    Tap("Debug");
    Wait(0.1);
    EXPECT_EQ(clicks, 1);
    owner->Destroy();
    Wait(0.1);
    EXPECT_FALSE(GetWorld().Find("Debug"));
}

TEST_F(KitTest, BackgroundGrowsWithItsTextButNeverBelowItsPicture) {
    const Handle<Node> node = Node::Create();
    node->SetActive(false);
    TextureAdaptText& adapter = *node->Add<TextureAdaptText>();
    adapter.texture = node->Add<Image>();
    adapter.texture->SetSprite(LoadAsset<Sprite>("ui/callout"));
    adapter.needAdaptText = Node::Create("", node)->Add<Text>();
    adapter.offset = Vec2(20);
    node->SetActive(true);

    const Vec2 grown = adapter.TextureSelfAdaptText("A second helping");
    EXPECT_FLOAT_EQ(grown.x, adapter.needAdaptText->PreferredWidth() + 20);
    EXPECT_EQ(adapter.TextureSelfAdaptText("A"), adapter.texture->GetSprite()->size);
}

}  // namespace
}  // namespace drive
