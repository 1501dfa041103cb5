/*
 * Turns a held pointer into repeated submits of the button on the same node. OnPointerDown starts
 * a count that OnUpdate raises, and Release stops it on lifting, on enabling or when the button no
 * longer takes clicks.
 */
#include "framework/widgets/button_click.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace framework {

void ButtonClick::Bind(Fields& fields) {
    BIND(TimeInterval, TranScalingOriginal, TranScalingExpect);
}

void ButtonClick::OnWake() {
    button = node->Get<Button>();
    onBtnClick = [this] {
        if (button->IsInteractable()) button->Submit();
    };
}

void ButtonClick::OnPointerDown(const PointerEvent&) {
    constexpr float kFirstClickDelay = 0.3f;
    if (!button->IsInteractable()) return;
    isPressed = true;
    // Starting below zero delays the first repeat: with an interval of 0.1 it comes after about
    // 0.4 seconds, and later ones about every 0.1.
    TimeScale = -kFirstClickDelay;
    node->SetLocalScale(TranScalingExpect);
}

void ButtonClick::Release() {
    isPressed = false;
    TimeScale = 0;
    node->SetLocalScale(TranScalingOriginal);
}

void ButtonClick::OnUpdate() {
    if (!isPressed) return;
    if (!button->IsInteractable()) return Release();
    TimeScale += Time::Delta();
    if (TimeScale < TimeInterval) return;
    TimeScale = 0;
    onBtnClick();
}

}  // namespace framework
