// What buttons, toggles and drop-downs share: being usable or not, sinking under the finger, and a sound.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

/// Whoever plays sounds listens here for the names that tapped controls ask for.
Signal<std::string_view>& OnControlSound();

class Control : public PointerHandler {
public:
    /// Empty for a silent one.
    std::string sound;
    /// A tap while it is unusable, for a screen that says why.
    Signal<> onRefused;
    /// Only how it is drawn, so it never fights a tween of the node. 1 turns the whole press look off.
    float pressScale = 0.94f;

    bool IsInteractable() const { return interactable; }
    virtual void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Restyle(PaintState& state) const override;
    void Bind(Fields& fields) override;

protected:
    /// A tap while it is usable.
    virtual void OnTap() = 0;
    virtual void OnInteractableChanged() {}
    /// If not, an unusable control is drawn faint.
    virtual bool HasDisabledLook() const { return false; }
    void OnDisable() override;

private:
    void SetPressed(bool value);
    float PressDepth() const;

    bool interactable = true, pressed = false;
    float depthAtChange = 0;
    double changedAt = 0;
};

}  // namespace engine
