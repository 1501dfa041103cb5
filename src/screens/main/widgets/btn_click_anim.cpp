/*
 * Shrinks a button while it is pressed and submits it repeatedly while it is held. A press starts
 * the Repeat routine, which runs until the finger lifts, drags or leaves, or until SetClickOver
 * raises a flag shared by all these buttons.
 */
#include "screens/main/widgets/btn_click_anim.h"

#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "engine/world/tween.h"
#include "framework/audio/music_mgr.h"

namespace screens {
namespace {

constexpr float kScaleSeconds = 0.2f, kSpeedUpSeconds = 0.015f;

// One instance serves all the buttons; a new press on any of them clears the flag.
struct HeldButtons {
    bool ClickOver = false;
};

}  // namespace

void BtnClickAnim::Bind(Fields& fields) {
    BIND(iniSubT, minSubT, btnSamllRate, btnBigRate);
}

void BtnClickAnim::SetClickOver() {
    Service<HeldButtons>().ClickOver = true;
}

void BtnClickAnim::BtnDoSamllAnimation() {
    tween::Scale(node, btnSamllRate, kScaleSeconds);
}

void BtnClickAnim::BtnDoBigAnimation() {
    tween::Scale(node, btnBigRate, kScaleSeconds);
}

void BtnClickAnim::OnPointerDown(const PointerEvent&) {
    BtnDoSamllAnimation();
    stay = true;
    Service<HeldButtons>().ClickOver = false;
    // The last press's routine may still be waiting, and would take this press for its own.
    repeating.Stop();
    repeating = Run(Repeat());
}

void BtnClickAnim::OnPointerExit(const PointerEvent&) {
    BtnDoBigAnimation();
    stay = false;
    SetClickOver();
}

Routine BtnClickAnim::Repeat() {
    float subT = iniSubT;
    // A press shorter than iniSubT ends here without a submit from this routine.
    co_await Seconds(subT);
    while (stay && !Service<HeldButtons>().ClickOver) {
        node->Get<Button>()->Submit();
        co_await Seconds(subT);
        // The waits run 0.2, 0.2, 0.185, 0.17 and so on. The test comes before the subtraction, so
        // 0.08 still drops to 0.065, just under minSubT.
        if (subT > minSubT) subT -= kSpeedUpSeconds;
    }
}

void BtnClickEffect::Btn_ClickAudioEffect() {
    PlaySound("g_btn_gen");
}

void BtnClickEffect::Btn_CloseWin() {
    PlaySound("g_win_close");
}

void BtnClickEffect::SwitchPage() {
    PlaySound("c_shop_tab");
}

}  // namespace screens
