/*
 * Runs the timed bubbles over a couple: a bar that fills, a picture of the outcome, and a rose
 * with a number. Bubbles are pooled, so each sets itself up afresh in UpateContent and starts its
 * timer there. When time is up, the bar recycles itself and then runs its callback, while the rose
 * plays its closing tweens and recycles after them.
 */
#include "scene/bubbles/kinds/couple_bubbles.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/numbers/number_convert.h"

namespace scene {
namespace {

constexpr int kSecondFloorLine = 0, kTerraceLine = 1, kHallLine = 3, kBarLine = 4;
constexpr float kRoseOpenSeconds = 0.4f;

}  // namespace

void CpWaitBar::Bind(Fields& fields) {
    BIND(waitProImg, sprites, isZTLKHideBar);
}

void CpWaitBar::UpateContent() {
    // A pooled bar may still hold the callback of its last use, so a new one has to be given after
    // this has run.
    whenFull = nullptr;
    StartTimer(data.num);
    SetRunning(true);
    waitProImg->SetFill(0);
}

void CpWaitBar::BindData(bool isModel, Action onEnd) {
    whenFull = std::move(onEnd);
    // With num 20, a draw of 5 starts the bar a quarter full.
    if (isModel) timer = data.param1 = Random::Real(0, data.num);
}

void CpWaitBar::FlyBBUpdate() {
    TimedBB::FlyBBUpdate();
    if (isPlayAni) waitProImg->SetFill(timer / waitTime);
}

void CpWaitBar::OnTimeUp() {
    // Taken out before the recycle, so the callback runs once and may itself show a new bubble,
    // even this same one.
    const Action ending = std::exchange(whenFull, nullptr);
    Recycle();
    if (ending) ending();
}

void CpWaitBar::SetRunning(bool running) {
    isPlayAni = running;
    waitProImg->SetSprite(sprites.at(running ? 0 : 1));
    node->SetActive(running || isZTLKHideBar);
}

void CPAXItem::Bind(Fields& fields) {
    BIND(aniObjs, secondFloorSg, terraceSg);
}

void CPAXItem::UpateContent() {
    StartTimer(data.num);
    for (const Handle<Node>& look : aniObjs) look->SetActive(false);
    const int line = static_cast<int>(data.param1);
    aniObjs.at(line == kHallLine || line == kBarLine ? 2 : line == kTerraceLine ? 1 : 0)->SetActive(true);
    if (line == kSecondFloorLine) secondFloorSg->Play(secondFloorAniName, false);
    if (line == kTerraceLine) terraceSg->Play(terraceSgAniName, false);
}

void CpGetRose::Bind(Fields& fields) {
    BIND(sg, txt, canvasGroup, flyTf);
}

void CpGetRose::UpateContent() {
    // If the rose is shown again while it closes, the old timeline would otherwise recycle it in
    // the middle of the new showing.
    KillTweens(this);
    txt->SetText("");
    flyTf->SetLocalPosition(Vec3(0));
    sg->Play("1", false);
    StartTimer(kRoseOpenSeconds);
}

void CpGetRose::OnTimeUp() {
    txt->SetText("+" + NumberConvert::ConvertToFloat(data.num));
    canvasGroup->alpha = 0.1f;
    // The lift takes 0.1 seconds and the two fades 0.15 each, so the rose goes 0.4 seconds after
    // it has opened.
    Timeline(this)
        .Append(tween::MoveLocal(flyTf, tween::Y, 3, 0.1f).SetEase(Ease::Linear))
        .Append(tween::Fade(canvasGroup, 1, 0.15f))
        .Append(tween::Fade(canvasGroup, 0, 0.15f))
        .OnComplete([this] { Recycle(); });
}

}  // namespace scene
