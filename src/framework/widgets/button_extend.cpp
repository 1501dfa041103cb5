/*
 * Adds a timed hold and a shrinking effect to the plain button. A press arms the hold, OnUpdate
 * turns it into repeats of m_onPress, and lifting, leaving or being covered ends it through
 * Release. Release leaves m_isLongPressIng set, as OnPointerClick reads it afterwards to drop the
 * click that would follow a hold.
 */
#include "framework/widgets/button_extend.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"

namespace framework {
namespace {

constexpr float kLongPressSeconds = 0.3f;
constexpr float kHeldScale = 0.8f, kScaleSeconds = 0.3f;

}  // namespace

void ButtonExtend::Bind(Fields& fields) {
    Button::Bind(fields);
    BIND(normalSprite, disableSprite, m_longPressInterval);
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
    // The sprite is the only record of the look, so setting another one on the image changes this
    // answer.
    return node->Get<Image>()->GetSprite() == normalSprite;
}

void ButtonExtend::SetCanInteractable(bool value) {
    node->Get<Image>()->SetSprite(value ? normalSprite : disableSprite);
}

Signal<>& ButtonExtend::OnPress() {
    hasOnPress = true;
    return m_onPress;
}

void ButtonExtend::SetOverLongPress(bool over) {
    isOverLongPress = over;
    if (over) ScaleTo(1);
}

void ButtonExtend::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable()) return;
    m_timer = 0;
    // If nobody has asked for OnPress the hold counts as over from the start, and the press can
    // only end in a plain click.
    isOverLongPress = !hasOnPress;
    m_isLongPressIng = false;
    ScaleTo(kHeldScale);
}

void ButtonExtend::OnUpdate() {
    if (!IsInteractable() || isOverLongPress) return;
    m_timer += Time::RealDelta();
    // With the interval at 0.1 the first raise comes just past 0.3 seconds and the next ones about
    // every 0.1, since the flag stays set when the timer goes back to 0.
    if (m_timer > kLongPressSeconds) m_isLongPressIng = true;
    if (!m_isLongPressIng || m_timer <= m_longPressInterval) return;
    m_timer = 0;
    const Pointer::Acting acting(Pointer::Acting::kRepeat);
    m_onPress.Raise();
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
    if (!std::exchange(m_isLongPressIng, false)) Button::OnPointerClick(event);
}

void ButtonExtend::OnPointerCovered(const PointerEvent&) {
    // Nobody buys on blind under a card; a tap not yet a hold still clicks on the lift.
    if (!isOverLongPress) Release();
}

void ButtonExtend::OnDisable() {
    Button::OnDisable();
    m_timer = 0;
    // A node switched off in mid-hold would otherwise come back shrunk, with the hold still armed.
    isOverLongPress = true;
    m_isLongPressIng = false;
    scaling.Kill();
    node->SetLocalScale(1);
}

void ButtonExtend::Release() {
    m_timer = 0;
    SetOverLongPress(true);
}

void ButtonExtend::ScaleTo(float scale) {
    scaling.Kill();
    scaling = tween::Scale(node, scale, kScaleSeconds).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace framework
