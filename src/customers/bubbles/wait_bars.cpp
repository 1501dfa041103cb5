/*
 * Drives the bars of customers who simply wait. UpateContent starts the timer and picks the look,
 * FlyBBUpdate fills the image from that timer, and OnTimeUp recycles the bar and clears the
 * customer's ishaveBar. The served bar adds the speed-up event and the tutorial stop, and the
 * stool bar puts a passing face on top by calling up through the same chain. imgType tells the
 * layers whether the time has already been shortened.
 */
#include "customers/bubbles/wait_bars.h"

#include "config/app_const.h"
#include "customers/customer_nor.h"
#include "customers/roll.h"
#include "devtools/m_debug_mgr.h"
#include "engine/core/random.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace customers {

namespace {

constexpr float kEmoSeconds = 2;

float SpeedUpRatio() {
    return services::AdSpotMgr::Instance().speedUpRatio;
}

}  // namespace

void CusComWaitBar::Bind(Fields& fields) {
    BIND(waitProImg, sprites);
}

void CusComWaitBar::UpateContent() {
    StartTimer(data.num);
    // A wait can begin part way: with num 10 and param1 4 the bar is 4 seconds in, and the next
    // update fills it to a little over 0.4.
    timer = data.param1;
    waitProImg->SetFill(0);
    SetWaitBarColorByIndex(0);
}

void CusComWaitBar::FlyBBUpdate() {
    TimedBB::FlyBBUpdate();
    if (isPlayAni) waitProImg->SetFill(timer / waitTime);
}

void CusComWaitBar::SetWaitBarColorByIndex(int index) {
    if (index < 0 || index >= std::ssize(sprites)) return LogError(fmt::format("index = {} 超过边界", index));
    waitProImg->SetSprite(sprites[index]);
}

void CusComWaitBar::OnTimeUp() {
    Recycle();
    if (const Handle<CustomerNor> cn = followTf->Get<CustomerNor>()) cn->ishaveBar = false;
}

void CusTMWaitItem::OnEnable() {
    Events().RegisterEvent(EventKey::SpeedUpBufferEvent, this, &CusTMWaitItem::SpeedUpBufferEvent);
}

void CusTMWaitItem::OnDisable() {
    Events().RemoveListening(EventKey::SpeedUpBufferEvent, this);
}

void CusTMWaitItem::UpateContent() {
    CusComWaitBar::UpateContent();
    imgType = SpeedUpRatio() != 1 ? 1 : 0;
    SetWaitBarColorByIndex(imgType);
}

void CusTMWaitItem::FlyBBUpdate() {
    // While the tutorial stops the game, the bar's time stands still.
    screens::GuideMgr::Instance().gameIsStop ? RecycleIfUnfollowed() : CusComWaitBar::FlyBBUpdate();
}

void CusTMWaitItem::SpeedUpBufferEvent() {
    // A ratio of 1 means no speed-up. A bar that already has the sped-up look is left alone, so a
    // second event cannot shorten it again.
    if (imgType != 0 || SpeedUpRatio() == 1) return;
    data.param1 = 0;
    // With num 10 and a ratio of 0.5 the bar runs 5 seconds from the start. UpateContent is
    // virtual, so on a stool this also takes down a face and plans no other.
    data.num *= SpeedUpRatio();
    UpateContent();
}

void CusBarWaitItem::Bind(Fields& fields) {
    CusTMWaitItem::Bind(fields);
    BIND(proObj, emoGrid, emoObjs);
}

void CusBarWaitItem::UpateContent() {
    CusTMWaitItem::UpateContent();
    ShowEmo(false);
    emoTargetTime = emoShowTime = std::nullopt;
    const bool isMoved = Roll(config::AppConst().comIntParam6[0]) || devtools::Switches().targetDiningExpTag != -1;
    // The face needs two seconds, so it starts early enough to finish: a wait of 10 draws from 0
    // to 8. A wait of two seconds or less gives 0, and the face comes at once.
    if (isMoved && imgType == 0) emoTargetTime = Random::Real(0, std::max(waitTime - kEmoSeconds, 0.f));
}

void CusBarWaitItem::FlyBBUpdate() {
    CusTMWaitItem::FlyBBUpdate();
    // Both times lie on the bar's timer, so they stand still with it when the tutorial stops the
    // game. Each is cleared when it is used, which keeps the face from coming twice.
    if (emoShowTime && timer >= *emoShowTime) {
        emoShowTime.reset();
        ShowEmo(false);
    } else if (emoTargetTime && timer >= *emoTargetTime) {
        emoTargetTime.reset();
        emoShowTime = timer + kEmoSeconds;
        const Handle<Node> chosen = Random::Pick(emoObjs);
        for (const Handle<Node> emo : emoObjs) emo->SetActive(emo == chosen);
        ShowEmo(true);
    }
}

void CusBarWaitItem::ShowEmo(bool isShown) {
    emoGrid->SetActive(isShown);
    proObj->SetActive(!isShown);
}

}  // namespace customers
