// Every wait of a visit. The bar over the customer is the clock: the step only shows it and waits for it to end.
#include "config/fixed_constants.h"
#include "customers/bubbles/cus_dining_bar.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/customer_mgr.h"
#include "customers/roll.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "engine/core/clock.h"
#include "scene/bubbles/kinds/couple_bubbles.h"
#include "services/offers/ad_spot_mgr.h"

namespace customers {

using namespace config;
using scene::CpWaitBar;

namespace {

// Holds customers at a step until the bar above them ends. The sign for this is ishaveBar: it is
// set when a wait begins, looked at once a frame, and cleared by whatever ends the wait. The plain
// waits differ in their kind of bar and in whether the speed-up applies. At a table,
// WaitCnSpProgress either starts the patience bar of the first to sit or runs the shared meal in
// EatTogether, during which one of the two may get up.
constexpr float kTutorialPatience = 30, kTutorialMeal = 10;
constexpr float kSecondsBetweenUrges = 3.5f;
constexpr int kStallsOfSecondMeal = 2;

// Has no time limit of its own, so anything that removes the bar must also clear the flag, or the
// customer would stand here for good.
Routine UntilBarEnds(CustomerNor& cn) {
    cn.ishaveBar = true;
    while (cn.ishaveBar) co_await EndOfFrame();
}

Routine WaitUnderBar(CustomerNor& cn, int kind, float seconds) {
    // A time of 0 shows no bar but still gives up one frame, so the step after it never runs in
    // the same one.
    if (seconds > 0) {
        ShowOver(cn.node, kind, seconds);
        co_await UntilBarEnds(cn);
    }
    co_await NextFrame();
}

float Hurried(float time) {
    return time > 0 ? std::max(time * services::AdSpotMgr::Instance().speedUpRatio, 1.f) : 0;
}

bool IsWaitingAtTable(Handle<CustomerNor> cn) {
    return cn && cn->ishaveBar && cn->curState == NCSuatus::Dining && cn->IsConParam(APPConst::isDiningTag);
}

struct Urge {
    CustomerNor* goer = nullptr;
    int reason = kUnset;
};

// Whichever of the two is more prone to it.
Urge RollUrge(CustomerNor& cn) {
    // The partner is picked only with a strictly higher chance; on a tie it is cn. There is one
    // roll for the pair, made with the chosen person's chance.
    const auto keener = [&](int (CustomerModel::*chance)() const) {
        return std::invoke(chance, *cn.cp->cm) > std::invoke(chance, *cn.cm) ? cn.cp.Get() : &cn;
    };
    const int forced = devtools::Switches().diningHalfWayLeaveTag;

    CustomerNor* goer = keener(&CustomerModel::goWcRatio);
    // A forced reason above 0 replaces both rolls. If the toilet is wanted but its area is locked,
    // the second meal is still considered.
    const bool needsToilet = forced > 0 ? forced == GotUpFor::Toilet : Roll(goer->cm->goWcRatio());
    if (needsToilet && economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(APPConst::wcAreaId)) {
        return {goer, GotUpFor::Toilet};
    }
    goer = keener(&CustomerModel::SecondMlRatio);
    const bool isHungry = forced > 0 ? forced == GotUpFor::SecondMeal : Roll(goer->cm->SecondMlRatio());
    return isHungry ? Urge{goer, GotUpFor::SecondMeal} : Urge{};
}

// The meal stands still, and the one left behind starts losing patience again.
void GetUp(Urge urge, CusDiningBar& tableBar, CpWaitBar& mealBar) {
    CustomerNor& goer = *urge.goer;
    if (urge.reason == GotUpFor::SecondMeal) goer.canBuyFoodNum = kStallsOfSecondMeal;
    // Clearing the flag ends the goer's own wait. The meal bar is paused and not removed, so that
    // it can be picked up again when they come back to the seat.
    goer.ishaveBar = false;
    goer.SetTag(CpTag::GotUpFor, urge.reason);
    goer.AddComParam(APPConst::isHaveSeatTag);
    if (goer.isGuide) Events().TriggerEvent(EventKey::CameraFollow, goer.node);
    tableBar.ChangeFollow(goer.cp->node);
    tableBar.StartBar();
    mealBar.PauseBar();
}

void FinishMeal(CustomerNor& cn, CusDiningBar& tableBar) {
    tableBar.Recycle();
    // Both waits are released together, whichever of the two started the meal. ReturnPlace gets
    // true for cn alone.
    for (CustomerNor* diner : {&*cn.cp, &cn}) {
        diner->ishaveBar = false;
        diner->AddComParam(APPConst::diningSucTag);
        diner->ReturnPlace(diner == &cn);
    }
}

Routine EatTogether(CustomerNor& cn, Handle<Node> chair, float seconds) {
    const Handle<CusDiningBar> tableBar = FindBubble(cn.cp->node, BBType::DiningBar).As<CusDiningBar>();
    // The patience bar belongs to the partner who sat down first, and it stands still while the
    // two are eating.
    tableBar->PauseBar();

    const bool isBack = cn.IsConParam(APPConst::isHaveSeatTag);
    Handle<CpWaitBar> mealBar = isBack ? FindBubble(chair, BBType::CoupleWait).As<CpWaitBar>() : nullptr;
    // Someone coming back carries on with the bar left at the chair and its remaining time. If it
    // can't be found, a new one with the full time is shown.
    if (!mealBar) {
        if (isBack) LogError(fmt::format("泡泡为null {} {}", cn.node->name, cn.cp->node->name));
        mealBar = ShowOver(chair, BBType::CoupleWait, seconds).As<CpWaitBar>();
        mealBar->BindData(cn.cp->isModel, [&cn, tableBar] { FinishMeal(cn, *tableBar); });
    }
    mealBar->StartBar();

    cn.ishaveBar = true;
    // Getting up is possible during the first sitting and not in the tutorial. After one urge the
    // rolls stop, so a meal is interrupted at most once.
    bool mayGetUp = !isBack && !cn.isGuide;
    for (float timer = 0; cn.ishaveBar; timer += Time::Delta()) {
        // The first roll comes after 3.5 seconds of eating, and a roll without result starts the
        // count again.
        if (mayGetUp && timer >= kSecondsBetweenUrges) {
            timer = 0;
            const Urge urge = RollUrge(cn);
            if (urge.goer) GetUp(urge, *tableBar, *mealBar);
            mayGetUp = !urge.goer;
        }
        co_await EndOfFrame();
    }
}

}  // namespace

Routine CustomerMgr::WaitCnProgress(CustomerNor& cn, float time) {
    return WaitUnderBar(cn, BBType::TakeMealWait, Hurried(time));
}

Routine CustomerMgr::WaitCnBarProgress(CustomerNor& cn, float time) {
    return WaitUnderBar(cn, BBType::BarWait, Hurried(time));
}

// The time is used as given, without the speed-up that the two waits above apply.
Routine CustomerMgr::WaitCnComProgress(CustomerNor& cn, float time) {
    return WaitUnderBar(cn, BBType::CommonWait, time);
}

Routine CustomerMgr::WaitCnSpProgress(CustomerNor& cn, float time, Handle<Node> buildChair, float diningTime) {
    // There are three cases: a partner waiting at the table starts or resumes the meal; someone
    // with a seat but no waiting partner has come back too late and is marked with nxEnd; anyone
    // else is first at the table and waits under the patience bar.
    if (IsWaitingAtTable(cn.cp)) {
        co_await EatTogether(cn, buildChair, cn.isGuide ? kTutorialMeal : diningTime);
    } else if (cn.IsConParam(APPConst::isHaveSeatTag)) {
        cn.ishaveBar = false;
        cn.AddComParam(APPConst::nxEnd);
    } else {
        const auto start = PauseForTutorial(cn) ? CusDiningBar::kHeld
                           : cn.isModel         ? CusDiningBar::kPartWay
                                                : CusDiningBar::kRunning;
        ShowOver(cn.node, BBType::DiningBar, cn.isGuide ? kTutorialPatience : time, start, cn.lineIndex);
        co_await UntilBarEnds(cn);
    }
    // A meal that was paused will never be finished now.
    if (cn.IsConParam(APPConst::nxEnd)) TakeBack(buildChair, BBType::CoupleWait);
}

}  // namespace customers
