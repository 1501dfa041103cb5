/*
 * Keeps the state that controls share and turns presses into an animated depth between 0 and 1. No
 * update runs per frame: SetPressed() records when and from what depth a change began, and
 * Restyle() works out the present depth as it draws.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/clock.h"
#include "engine/ui/paint_state.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.05f, kRiseSeconds = 0.12f;
constexpr float kDisabledOpacity = 0.55f;

struct ControlSounds {
    Signal<std::string_view> signal;
};

}  // namespace

Signal<std::string_view>& OnControlSound() {
    return Service<ControlSounds>().signal;
}

void Control::Bind(Fields& fields) {
    BIND(interactable, sound, pressScale);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Released before the hook runs, so an override that reads IsPressed() sees the final state.
    if (!value) SetPressed(false);
    OnInteractableChanged();
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(interactable);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (!interactable) return onRefused.Raise();
    if (!sound.empty()) OnControlSound().Raise(sound);
    OnTap();
}

void Control::OnDisable() {
    // Set directly, without SetPressed(), so no spring back is left to play when it is enabled
    // again.
    pressed = false;
    depthAtChange = 0;
}

void Control::SetPressed(bool value) {
    if (pressed == value) return;
    // Even the quickest tap is seen to spring back.
    depthAtChange = value ? PressDepth() : 1;
    // PressDepth() reads the old time and state, so both are replaced only after it was called.
    changedAt = Time::RealNow();
    pressed = value;
}

float Control::PressDepth() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - changedAt);
    // Pressed from rest, 0.025 of 0.05 seconds gives 0.5; released, 0.06 of 0.12 seconds brings 1
    // down to 0.5.
    return Clamp01(depthAtChange + (pressed ? elapsed / kSinkSeconds : -elapsed / kRiseSeconds));
}

void Control::Restyle(PaintState& state) const {
    if (!interactable && !HasDisabledLook()) state.opacity *= kDisabledOpacity;
    if (const float depth = PressDepth(); depth > 0) {
        state.ScaleAbout(node->ToWorld(Vec3(node->LocalRect().Center(), 0)), Lerp(1.f, pressScale, depth));
    }
}

}  // namespace engine
