/*
 * Turns a tap or a call to Submit() into its effects: nodes hidden and shown, then the declared
 * action, then onClick. The look follows the state kept by Control, so the pointer handlers let
 * Control update it before they choose the sprite.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace engine {

void Button::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND(pressedSprite, disabledSprite, action, show, hide);
    BIND_OPTIONAL(target);
}

void Button::OnWake() {
    if (!target) target = node->Get<Image>();
}

void Button::Submit() {
    if (!IsLive() || !IsInteractable()) return;
    // Hiding comes first, so a node named in both lists ends up active.
    for (const Handle<Node>& each : hide) each->SetActive(false);
    for (const Handle<Node>& each : show) each->SetActive(true);
    if (!action.empty()) Guarded([&] { RunDeclaredAction(); });
    onClick.Raise();
}

void Button::RunDeclaredAction() {
    // Starts at the button's own node and climbs; the first target that returns true ends the
    // search.
    for (Handle<Node> scope = node; scope; scope = scope->Parent()) {
        for (const auto& component : scope->ComponentList()) {
            auto* receiver = dynamic_cast<ActionTarget*>(component.get());
            if (receiver && receiver->RunAction(action)) return;
        }
    }
    Fail("nothing above {} knows the action \"{}\"", node->Path(), action);
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    SwapSprite();
}

void Button::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    SwapSprite();
}

void Button::OnPointerExit(const PointerEvent& event) {
    Control::OnPointerExit(event);
    SwapSprite();
}

void Button::SwapSprite() {
    if (!target || (!pressedSprite && !disabledSprite)) return;
    // Being unusable outranks being pressed. Null removes the override.
    target->SetOverrideSprite(!IsInteractable() ? disabledSprite : IsPressed() ? pressedSprite : nullptr);
}

}  // namespace engine
