// A button that repeats while held, and can look unaffordable while still taking clicks.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/world/tween.h"
#include "namespaces.h"

namespace framework {

class ButtonExtend : public Button {
public:
    AssetRef<Sprite> normalSprite, disableSprite;
    /// Never raised.
    Signal<> onDoubleClick;

    /// Whether it takes clicks. Setting it also sets the look.
    bool Interactable() const { return IsInteractable(); }
    void SetInteractable(bool value) override;

    /// The look alone: whether the player can pay.
    bool CanInteractable() const;
    void SetCanInteractable(bool value);

    /// Raised over and over during a long press. A button repeats only once this has been asked for.
    Signal<>& OnPress();
    /// True ends the long press now running; false arms one.
    void SetOverLongPress(bool over);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerCovered(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;
    bool HasDisabledLook() const override { return disableSprite != nullptr; }

private:
    void Release();
    void ScaleTo(float scale);

    Signal<> m_onPress;
    bool hasOnPress = false;
    float m_timer = 0, m_longPressInterval = 0.1f;
    /// No hold is running, or the one running has been ended.
    bool isOverLongPress = true;
    bool m_isLongPressIng = false;
    Tween scaling;
};

}  // namespace framework
