/*
 * Counts whole seconds down to the next draw and opens GachaPanel once they run out. SwapStatus
 * sets the count, FlyBBUpdate lowers it, and Refresh derives isCanGet, which decides whether a tap
 * on the bubble or the machine has an effect.
 */
#include "activities/gacha/gacha_award_bubble.h"

#include "config/app_const.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_mgr.h"
#include "scene/bubbles/ui_bb_node.h"

namespace activities {

Handle<GachaAwardBubble> GachaAwardBubble::Shown() {
    return scene::UIBBNode::Instance().GetUserBBItem(scene::BBType::GachaAward, 0).As<GachaAwardBubble>();
}

void GachaAwardBubble::Bind(Fields& fields) {
    BIND(click, countDown, countDownObj, anim);
}

void GachaAwardBubble::SwapStatus(float seconds) {
    // An overdue draw, say -12 seconds, is clamped to 0 and is ready at once.
    timer = std::clamp(RoundHalfEven(seconds), 0, config::AppConst().GachaCountdown);
    second = 1;
    Refresh();
}

void GachaAwardBubble::FlyBBUpdate() {
    FlyBBBase::FlyBBUpdate();
    // Stopping at zero also keeps Refresh from bringing back an image that DisableImage has
    // hidden.
    if (timer <= 0) return;
    second -= Time::Delta();
    if (second > 0) return;
    second = 1;
    --timer;
    Refresh();
}

void GachaAwardBubble::Refresh() {
    isCanGet = timer <= 0;
    countDown->SetText(NumberConvert::TimeCovertMinute(timer));
    countDownObj->SetActive(!isCanGet);
    ActiveImage();
}

void GachaAwardBubble::ClickGet() {
    if (isCanGet) UIMgr::ShowPanel("GachaPanel");
}

bool GachaClick::OnSceneTap() {
    if (const auto bubble = GachaAwardBubble::Shown()) bubble->ClickGet();
    return true;
}

}  // namespace activities
