#include "framework/widgets/button_extend.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace framework {
namespace {

constexpr float kLongPressSeconds = 0.3f;
constexpr float kHeldScale = 0.8f, kScaleSeconds = 0.3f;

}  // namespace

void ButtonExtend::Bind(Fields& fields) {
    Button::Bind(fields);
    BIND(normalSprite, disableSprite, longPressInterval);
}

void ButtonExtend::OnWake() {
    Button::OnWake();
    pressScale = 1;
}

void ButtonExtend::SetInteractable(bool value) {
    Button::SetInteractable(value);
    SetCanInteractable(value);
}

bool ButtonExtend::CanInteractable() const {
    return node->Get<Image>()->GetSprite() == normalSprite;
}

void ButtonExtend::SetCanInteractable(bool value) {
    node->Get<Image>()->SetSprite(value ? normalSprite : disableSprite);
}

Signal<>& ButtonExtend::OnPress() {
    hasOnPress = true;
    return onPress;
}

void ButtonExtend::SetOverLongPress(bool over) {
    isStartLongPress = !over;
    if (over) ScaleTo(1);
}

void ButtonExtend::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable()) return;
    timer = 0;
    isStartLongPress = hasOnPress;
    isLongPressIng = false;
    ScaleTo(kHeldScale);
}

void ButtonExtend::OnUpdate() {
    if (!IsInteractable() || !isStartLongPress) return;
    timer += Time::RealDelta();
    if (timer > kLongPressSeconds) isLongPressIng = true;
    if (!isLongPressIng || timer <= longPressInterval) return;
    timer = 0;
    onPress.Raise();
}

void ButtonExtend::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    Release();
}

void ButtonExtend::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    Release();
}

void ButtonExtend::OnPointerClick(const PointerEvent& event) {
    if (!std::exchange(isLongPressIng, false)) Button::OnPointerClick(event);
}

void ButtonExtend::OnDisable() {
    Button::OnDisable();
    timer = 0;
    isStartLongPress = isLongPressIng = false;
    scaling.Kill();
    node->SetLocalScale(1);
}

void ButtonExtend::Release() {
    timer = 0;
    SetOverLongPress(true);
}

void ButtonExtend::ScaleTo(float scale) {
    scaling.Kill();
    scaling = tween::Scale(node, scale, kScaleSeconds).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace framework
