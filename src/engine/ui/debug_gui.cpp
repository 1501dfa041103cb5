/*
 * Offers labels and buttons that are asked for anew each frame, on top of nodes that persist. At
 * the end of a frame Update raises onGui, and each request by a listener takes the next node of
 * its stock. Nodes that nobody asked for are hidden afterwards. A click is remembered until the
 * next Update, where the Button call that receives the same node returns true.
 */
#include "engine/ui/debug_gui.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/world.h"

namespace engine {

Signal<DebugGui&>& DebugGui::OnGui() {
    return Service<DebugGui>().onGui;
}

void DebugGui::OnCreate() {
    OnPhase(Phase::EndOfFrame).Add(this, &DebugGui::Update);
}

void DebugGui::Update() {
    stackHeight = 0;
    onGui.Raise(*this);
    labels.HideRest();
    buttons.HideRest();
    // Forgotten only after the listeners ran, so a click is seen in one pass at most, even if its
    // button wasn't asked for.
    clicked = nullptr;
}

void DebugGui::Stock::HideRest() {
    for (std::size_t i = std::exchange(used, 0); i < nodes.size(); ++i) {
        if (nodes[i]) nodes[i]->SetActive(false);
    }
}

Handle<Node> DebugGui::Take(Stock& stock, const Rect& area) {
    if (!canvas) {
        canvas = Node::Create("DebugGui");
        canvas->MakePersistent();
        canvas->Add<Canvas>()->SetOrder(std::numeric_limits<int>::max());
        page = Node::Create("page", canvas);
        page->SetAnchors({0, 1}, {0, 1});
    }
    // Makes one unit of the page one screen pixel: a canvas 960 units wide on a screen of 1920
    // pixels gives 0.5.
    page->SetLocalScale(canvas->Size().x / Screen::Width());

    if (stock.used == stock.nodes.size()) stock.nodes.emplace_back();
    Handle<Node>& node = stock.nodes[stock.used++];
    if (!node) node = Node::Create("label", page);
    node->SetActive(true);
    node->SetPivot({0, 1});
    // Areas count downwards from the top, node positions upwards, hence the sign.
    node->SetAnchoredPosition({area.min.x, -area.min.y});
    node->SetSize(area.Size());
    return node;
}

Handle<Text> DebugGui::ShowLabel(const Rect& area, std::string_view text, const Style& style) {
    const Handle<Text> label = Take(labels, area)->GetOrAdd<Text>();
    label->SetText(text);
    label->SetFontSize(style.size);
    label->color = style.color;
    label->align = style.align;
    label->outline = style.size / 14;
    return label;
}

void DebugGui::Label(const Rect& area, std::string_view text, const Style& style) {
    ShowLabel(area, text, style);
}

void DebugGui::StackedLabel(std::string_view text, const Style& style) {
    const Vec2 screen = Screen::Size();
    if (stackHeight >= screen.y) return;
    // The area has no height because the text is measured only once it is set; its height then
    // moves the start of the next label down.
    stackHeight += ShowLabel({{0, stackHeight}, {screen.x, stackHeight}}, text, style)->PreferredHeight(screen.x);
}

bool DebugGui::Button(const Rect& area, std::string_view text) {
    const Handle<Node> node = Take(buttons, area);
    // A node that is used again keeps its parts, so its click listener is added just once.
    if (node->ChildCount() == 0) MakeButton(node);
    node->name = text;
    node->GetInChildren<Text>()->SetText(text);
    // Buttons are told apart by their place in the order of calls, not by their text.
    return node == clicked;
}

void DebugGui::MakeButton(Handle<Node> node) {
    node->Add<Image>()->color = Color::Hex(0x2b1d38, 0.8f);
    node->Add<engine::Button>()->onClick.Add(this, [this, node] { clicked = node; });
    const Handle<Node> label = Node::Create("label", node);
    label->Stretch();
    label->Add<Text>();
}

}  // namespace engine
