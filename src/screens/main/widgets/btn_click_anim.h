// Goes beside a Button: it shrinks under the finger and clicks ever faster while it is held.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "namespaces.h"

namespace screens {

class BtnClickAnim : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    /// Stops the repeat of every such button.
    static void SetClickOver();
    void BtnDoSamllAnimation();
    void BtnDoBigAnimation();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { stay = false; }
    void OnPointerExit(const PointerEvent& event) override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent&) override { stay = false; }

private:
    Routine Repeat();

    /// Seconds between clicks: at first, and where they stop getting shorter.
    float iniSubT = 0.2f, minSubT = 0.075f;
    float btnSamllRate = 0.85f, btnBigRate = 1;
    bool stay = false;
    TaskHandle repeating;
};

/// The interface's three stock sounds.
namespace BtnClickEffect {
void Btn_ClickAudioEffect();
void Btn_CloseWin();
void SwitchPage();
}  // namespace BtnClickEffect

}  // namespace screens
