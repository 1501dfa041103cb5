// Makes the plain button beside it click over and over while it is held.
#pragma once

#include "engine/ui/controls/button.h"
#include "namespaces.h"

namespace framework {

class ButtonClick : public PointerHandler {
public:
    float TimeInterval = 0.1f;
    Vec3 TranScalingOriginal{1}, TranScalingExpect{0.85f, 0.85f, 1};

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override { Release(); }
    void OnUpdate() override;

private:
    void Release();

    Handle<Button> button;
    /// What each repeat does: the button's own click, while it takes clicks.
    Action onBtnClick;
    bool isPressed = false;
    /// Seconds towards the next click.
    float TimeScale = 0;
};

}  // namespace framework
