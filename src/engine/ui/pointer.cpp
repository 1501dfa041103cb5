#include "engine/ui/pointer.h"

#include <span>
#include <typeinfo>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/world_canvas.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// As a share of the screen's height: far enough that an unsteady tap is still a tap.
constexpr float kDragThreshold = 14.f / Screen::kReferenceHeight;

using Nodes = std::span<const Handle<Node>>;

/// `canvas` is the nearest above the node, which the walk carries down rather than look up at every node that
/// catches: a held finger asks this every frame. The trees of `skipped` are passed over as if they were hidden.
Handle<Node> HitTest(Node& node, Vec2 screenPoint, const Canvas* canvas, Nodes skipped) {
    if (!node.IsActive() || std::ranges::find(skipped, &node) != skipped.end()) return {};
    bool catches = false, ownCanvas = false;
    for (const auto& component : node.ComponentList()) {
        Component& each = *component;
        const Widget* widget = each.AsWidget();
        if (!widget) {
            // The node's first canvas, live or not, as a look up the tree would find it. A final class is known by
            // its type alone, which costs far less than a cast.
            if (!ownCanvas && typeid(each) == typeid(Canvas)) {
                canvas = static_cast<const Canvas*>(&each);
                ownCanvas = true;
            }
            continue;
        }
        if (!widget->IsLive()) continue;
        if (!widget->AdmitsPointer(screenPoint)) return {};
        catches |= widget->CatchesPointer();
    }
    for (auto child = node.ChildList().rbegin(); child != node.ChildList().rend(); ++child) {
        if (const Handle<Node> hit = HitTest(**child, screenPoint, canvas, skipped)) return hit;
    }
    return catches && ContainsScreenPoint(node, screenPoint, canvas) ? &node : nullptr;
}

Handle<Node> HitTestTree(Node& root, Vec2 screenPoint, Nodes skipped) {
    const Node* above = root.Parent().Get();
    return HitTest(root, screenPoint, above ? above->GetInParents<Canvas>().Get() : nullptr, skipped);
}

Handle<Node> HitTestSkipping(Vec2 screenPoint, Nodes skipped) {
    FlushLayouts();
    for (auto canvas = Canvas::All().rbegin(); canvas != Canvas::All().rend(); ++canvas) {
        if (const Handle<Node> hit = HitTestTree(*(*canvas)->node, screenPoint, skipped)) return hit;
    }
    for (const Handle<WorldCanvas>& canvas : WorldCanvas::Touchable()) {
        if (const Handle<Node> hit = HitTestTree(*canvas->node, screenPoint, skipped)) return hit;
    }
    return {};
}

bool IsWithinAny(const Node& node, Nodes nodes) {
    return std::ranges::any_of(nodes, [&](const Handle<Node>& each) { return each && node.IsWithin(each); });
}

/// A snapshot, since any of them may change the node.
std::vector<Handle<PointerHandler>> HandlersOn(Handle<Node> node) {
    std::vector<Handle<PointerHandler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->ComponentList()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsLive()) handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest live handler that agrees, from the node upwards.
template <class Agrees>
Handle<PointerHandler> FindHandler(Handle<Node> node, Agrees agrees) {
    for (; node; node = node->Parent()) {
        for (const Handle<PointerHandler>& handler : HandlersOn(node)) {
            if (agrees(*handler)) return handler;
        }
    }
    return {};
}

/// Whether one node is drawn over the other, as the hit test sees them: a child over its parent, and a later sibling's
/// tree over an earlier one's. Nodes of different canvases count as over.
bool IsInFront(const Node& node, const Node& other) {
    const auto pathTo = [](const Node& leaf) {
        std::vector<const Node*> path;
        for (const Node* each = &leaf; each; each = each->Parent().Get()) path.push_back(each);
        std::ranges::reverse(path);
        return path;
    };
    const std::vector<const Node*> mine = pathTo(node), theirs = pathTo(other);
    std::size_t shared = 0;
    while (shared < mine.size() && shared < theirs.size() && mine[shared] == theirs[shared]) ++shared;
    if (shared == 0) return true;
    if (shared == mine.size() || shared == theirs.size()) return shared == theirs.size();
    return mine[shared]->SiblingIndex() > theirs[shared]->SiblingIndex();
}

Handle<Node> ReceiverOf(Handle<Node> hit) {
    const Handle<PointerHandler> handler = FindHandler(hit, [](PointerHandler&) { return true; });
    return handler ? handler->node : nullptr;
}

using Hook = void (PointerHandler::*)(const PointerEvent&);

void Send(Handle<PointerHandler> handler, Hook hook, const PointerEvent& event) {
    if (handler && handler->IsLive()) Guarded([&] { (handler.Get()->*hook)(event); });
}

void SendToAll(Handle<Node> node, Hook hook, const PointerEvent& event) {
    for (const Handle<PointerHandler>& handler : HandlersOn(node)) Send(handler, hook, event);
}

}  // namespace

Handle<Node> HitTestInterface(Vec2 screenPoint) {
    return HitTestSkipping(screenPoint, {});
}

Handle<Node> Pointer::HitUnderThePress(Vec2 screenPoint) {
    return HitTestSkipping(screenPoint, Service<Pointer>().unasked);
}

bool Pointer::OpenedOverThePress(Handle<Node> node) {
    return std::ranges::find(Service<Pointer>().unasked, node) != Service<Pointer>().unasked.end();
}

void Pointer::OnCreate() {
    OnPhase(Phase::Input).Add(this, &Pointer::Update);
}

void Pointer::Update() {
    if (Input::PointerPressed()) {
        Press();
    } else if (touched && Input::PointerPosition() != event.position) {
        Move();
    } else if (pressed && inside) {
        LeaveIfCovered();
    }
    // A cancelled touch ends as a release that isn't a click.
    if (Input::PointerReleased() || Input::PointerCancelled()) Release();
    if (Input::Wheel() != 0) TurnWheel();
}

void Pointer::Press() {
    Release();
    unasked.clear();
    down = true;
    toldCovered = false;
    event = {Input::PointerPosition(), Input::PointerPosition()};
    touched = HitTestInterface(event.position);
    beganOnInterface = static_cast<bool>(touched);
    pressed = ReceiverOf(touched);
    if (const Handle<PointerHandler> claim = FindHandler(touched, [](PointerHandler& h) { return h.ClaimsPress(); }))
        pressed = claim->node;
    inside = true;
    travelled = false;
    answers.clear();
    const Acting acting;
    SendToAll(pressed, &PointerHandler::OnPointerDown, event);
}

void Pointer::Opened(Handle<Node> node, bool comesUnasked) {
    Pointer& pointer = Service<Pointer>();
    if (!pointer.down) return;
    if (pointer.acting > 0) {
        (pointer.actingKind == Acting::kPress ? pointer.answers : pointer.repeatOpened).push_back(node);
    } else if (comesUnasked) {
        pointer.unasked.push_back(node);
    }
}

void Pointer::Closing(Handle<Node> node) {
    Pointer& pointer = Service<Pointer>();
    if (pointer.pressed && pointer.pressed->IsWithin(node)) pointer.EndPress(false);
}

Pointer::Acting::Acting(Kind kind) {
    Pointer& pointer = Service<Pointer>();
    previous = std::exchange(pointer.actingKind, kind);
    if (pointer.acting++ == 0) pointer.repeatOpened.clear();
}

Pointer::Acting::~Acting() {
    Pointer& pointer = Service<Pointer>();
    pointer.actingKind = previous;
    if (--pointer.acting > 0 || !pointer.pressed) return;
    // Whatever else the control just put under the finger, a tip that takes the next touch, say, is its answer too.
    const Handle<Node> hit = pointer.Covering();
    if (hit && !IsWithinAny(*hit, pointer.repeatOpened)) pointer.answers.push_back(hit);
}

Handle<Node> Pointer::Covering() const {
    const Handle<Node> hit = HitTestSkipping(event.position, unasked);
    // What lies behind the control, as it shrinks under the finger, covers nothing.
    if (!hit || ReceiverOf(hit) == pressed || !IsInFront(*hit, *pressed)) return {};
    return IsWithinAny(*hit, answers) ? nullptr : hit;
}

bool Pointer::CoveredUnasked() const {
    // By the rectangle: a card that lets touches through until its button shows still hides the control.
    return std::ranges::any_of(unasked, [&](const Handle<Node>& node) {
        return node && node->IsActiveInTree() && IsInFront(*node, *pressed) &&
               ContainsScreenPoint(node, event.position);
    });
}

void Pointer::TellIfCoveredUnasked() {
    if (toldCovered || !CoveredUnasked()) return;
    toldCovered = true;
    SendToAll(pressed, &PointerHandler::OnPointerCovered, event);
}

void Pointer::LeaveIfCovered() {
    TellIfCoveredUnasked();
    if (!pressed || !Covering()) return;
    inside = false;
    SendToAll(pressed, &PointerHandler::OnPointerExit, event);
}

void Pointer::Move() {
    event.position = Input::PointerPosition();
    if (!travelled && glm::distance(event.position, event.pressPosition) > kDragThreshold * Screen::Height()) {
        travelled = true;
        TryBeginDrag();
    }
    Send(dragged, &PointerHandler::OnDrag, event);
    if (!pressed) return;
    // Short of the threshold the finger is still on what it pressed, though that may have shrunk under it or moved
    // with a panel that grows; only something laid over it takes it away.
    const bool isOn =
        travelled ? ReceiverOf(HitTestSkipping(event.position, unasked)) == pressed : inside && !Covering();
    const bool wasInside = std::exchange(inside, isOn);
    if (wasInside && !inside) SendToAll(pressed, &PointerHandler::OnPointerExit, event);
    if (inside) TellIfCoveredUnasked();
}

void Pointer::TryBeginDrag() {
    const Vec2 travel = event.position - event.pressPosition;
    dragged = FindHandler(touched, [&](PointerHandler& handler) { return handler.TakesDrag(travel); });
    if (!dragged) return;
    // The touched row of a list may be recycled on the way, so from here on the dragged node stands in for it.
    touched = dragged->node;
    if (dragged->node != pressed) EndPress(false);
    Send(dragged, &PointerHandler::OnBeginDrag, event);
}

void Pointer::Release() {
    down = false;
    const bool click = pressed && Input::PointerReleased() && inside;
    EndPress(click);
    Send(std::exchange(dragged, nullptr), &PointerHandler::OnEndDrag, event);
    touched = nullptr;
}

void Pointer::EndPress(bool click) {
    const Handle<Node> node = std::exchange(pressed, nullptr);
    SendToAll(node, &PointerHandler::OnPointerUp, event);
    if (click) SendToAll(node, &PointerHandler::OnPointerClick, event);
    if (inside) SendToAll(node, &PointerHandler::OnPointerExit, event);
}

void Pointer::TurnWheel() {
    FindHandler(HitTestInterface(Input::WheelPosition()),
                [](PointerHandler& handler) { return handler.OnWheel(Input::Wheel()); });
}

}  // namespace engine
