/*
 * Shows a mood change as a bar that pops in, settles, stays for a moment and shrinks away.
 * UpateContent fills in the values and starts the timer and the entrance, and OnTimeUp plays the
 * exit, recycles the bar and then runs the handler.
 */
#include "customers/bubbles/cus_mood_bar_item.h"

#include "config/fixed_constants.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "engine/world/tween.h"

namespace customers {

namespace {
constexpr float kSecondsShown = 1.2f;
}

void CusMoodBarItem::Bind(Fields& fields) {
    BIND(nodeTf, addMVObj, reduMVObj, valueTxt, progressImg);
}

void CusMoodBarItem::UpateContent() {
    StartTimer(kSecondsShown);
    const bool isGain = data.param1 >= 0;
    addMVObj->SetActive(isGain);
    reduMVObj->SetActive(!isGain);
    valueTxt->SetText(Format(isGain ? "+{0}" : "{0}", data.param1));
    progressImg->SetFill(data.num / config::APPConst::CusMaxMoodValue);

    // The bar may be refilled while its earlier tweens still run, and those would fight over the
    // scale with the new ones.
    KillTweens(nodeTf);
    nodeTf->SetLocalScale(0.5f);
    tween::Scale(nodeTf, 1.2f, 0.5f).SetDelay(0.01f).SetEase(Ease::OutQuart);
    tween::Scale(nodeTf, 1.f, 0.3f).SetDelay(0.5f).SetEase(Ease::Linear);
}

void CusMoodBarItem::OnTimeUp() {
    tween::Scale(nodeTf, 0.f, 0.05f).SetEase(Ease::Linear).OnComplete([this] {
        // OnDisable drops the handler, so it is moved to a local before Recycle and called only
        // once the bar has been given back.
        const Action then = std::exchange(playAniEnd, nullptr);
        Recycle();
        if (then) then();
    });
}

}  // namespace customers
