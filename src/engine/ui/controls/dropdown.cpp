/*
 * Shows the chosen option in a caption and opens a list of the others on demand. Open() lays an
 * overlay over the canvas, moves a copy of the menu into it and clones the copy's first toggle
 * once per option; the menu itself stays as the template. A tap on an option closes the list and
 * goes through SetValue(), and destroying the overlay removes the whole list.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/core/service.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/toggle.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"

namespace engine {
namespace {

/// Its overlay covers the whole screen, so only one list is ever open.
struct OpenList {
    Handle<Dropdown> dropdown;
};

void KeepAboveBottomEdge(Node& menu, const Node& screen) {
    constexpr float kMargin = 16;
    const float bottom = menu.LocalPosition().y + menu.LocalRect().min.y * menu.LocalScale().y;
    // With the screen's bottom at -640 the limit is -624, so a menu reaching down to -650 is
    // lifted by 26. One that is high enough gets 0.
    const float lift = std::max(screen.LocalRect().min.y + kMargin - bottom, 0.f);
    menu.SetLocalPosition(menu.LocalPosition() + Vec3(0, lift, 0));
}

}  // namespace

void Dropdown::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND(caption, menu, options, value);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // The open list's handlers hold indices into the old options.
    Close();
    options = std::move(texts);
    // Brought into range without raising onValueChanged.
    value = Nearest(value);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    index = Nearest(index);
    if (std::exchange(value, index) == index) return;
    ShowCaption();
    onValueChanged.Raise(index);
}

int Dropdown::Nearest(int index) const {
    // The lower bound is applied last, so an empty list gives 0 rather than -1; ShowCaption()
    // checks for that case before indexing.
    return std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
}

void Dropdown::ShowCaption() {
    caption->SetText(options.empty() ? "" : options[Nearest(value)]);
}

void Dropdown::Open() {
    if (overlay || !IsLive()) return;
    overlay = Node::Create("dropdown", node->GetInParents<Canvas>()->node);
    overlay->Stretch();
    overlay->Add<PointerTrigger>()->onClick.Add(this, [this](const PointerEvent&) { Close(); });
    Service<OpenList>().dropdown = this;

    const Handle<Node> copy = Instantiate(menu, menu->Parent());
    // Anchors that meet in one point keep the overlay's size from stretching the copy. The
    // position is set after the change of parent, to put the copy where the menu stands.
    copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy->SetSize(menu->Size());
    copy->SetParent(overlay);
    copy->SetPosition(menu->Position());
    KeepAboveBottomEdge(*copy, *overlay);

    const Handle<Node> pattern = copy->GetInChildren<Toggle>()->node;
    // Kept inactive as the source of the clones, so it does not show as an option itself.
    pattern->SetActive(false);
    Handle<Node> chosen;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const Handle<Node> option = AddOption(pattern, index);
        if (index == value) chosen = option;
    }
    copy->SetActive(true);
    if (const Handle<ScrollArea> area = copy->GetInChildren<ScrollArea>(); area && chosen) area->Reveal(chosen);
}

Handle<Node> Dropdown::AddOption(Handle<Node> pattern, int index) {
    const Handle<Node> option = Instantiate(pattern, pattern->Parent());
    option->name += std::to_string(index);
    option->GetInChildren<Text>()->SetText(options[index]);
    // Set before the handler is added, or marking the current option would count as choosing it.
    option->Get<Toggle>()->SetOn(index == value);
    option->Get<Toggle>()->onValueChanged.Add(this, [this, index](bool) {
        Close();
        // Tapping the option already chosen just closes the list, as SetValue() ignores an
        // unchanged index.
        SetValue(index);
    });
    option->SetActive(true);
    return option;
}

void Dropdown::Close() {
    if (overlay) overlay->Destroy();
}

bool Dropdown::CloseOpenOne() {
    const Handle<Dropdown> open = Service<OpenList>().dropdown;
    // Tells the caller whether there was a list to close.
    if (!open || !open->IsOpen()) return false;
    open->Close();
    return true;
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

}  // namespace engine
