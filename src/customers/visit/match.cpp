// After a shared meal: do they fall for each other? The second to finish decides, while the first waits.
#include "activities/couples/love_data_mgr.h"
#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/roll.h"
#include "customers/visit/dining_areas.h"
#include "devtools/m_debug_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace customers {

using namespace config;

namespace {

// What one dining area asks for a match and gives for it. The lower of the two moods has to reach
// moodNeeded.
struct Romance {
    int moodNeeded, roses;
    /// How long the area's animations take.
    float successSeconds, failureSeconds;
};

// Lines other than SecondFloor and Terrace get the last row. Its zero roses are not handed out,
// since CelebrateMatch skips the roses for the hall.
Romance RomanceOf(int line) {
    const AppConst_Property& constants = AppConst();
    if (line == DiningLine::SecondFloor) return {constants.LoveParam[6], constants.GetRoses[1], 2.0f, 1.8f};
    if (line == DiningLine::Terrace) return {constants.LoveParam[7], constants.GetRoses[2], 2.2f, 2.4f};
    return {constants.LoveParam[5], 0, 3.5f, 2.0f};
}

constexpr int kLeastMatchChance = 10;

// Dereferences the partner, so a caller must know that cp is set. NCDiningEnd tests it before it
// starts FinishSharedMeal.
std::array<CustomerNor*, 2> Both(CustomerNor& cn) {
    return {&cn, &*cn.cp};
}

}  // namespace

// Runs once for each partner. The first marks the pair and is held on ishaveBar; the second finds
// the mark, settles the outcome for both and has to clear that flag on both. If a path ended
// without clearing it, the first would never leave the table.
Routine CustomerMgr::FinishSharedMeal(CustomerNor& cn, const Meal& meal) {
    // The gain stays in param1 until the second has finished, so that both bars can be shown
    // together; the exchange below then resets it.
    cn.param1 = Saturate<int>(economy::Facilities().GetAreaTakeMealMoodValue(meal.buildId, meal.posIndex, meal.areaId));
    cn.AddMoodValue(cn.param1, false);
    if (!cn.HasTag(CpTag::PartnerFinished)) {
        cn.SetCpTag(CpTag::PartnerFinished, 1);
        cn.ishaveBar = true;
        while (cn.ishaveBar) co_await NextFrame();
        co_return;
    }

    // Settled after the second partner's gain was added, so both meals count towards the mood
    // test.
    const bool isMatch = IsMatch(cn, meal);
    for (CustomerNor* diner : Both(cn)) diner->ShowMoodValueBar(std::exchange(diner->param1, kUnset));
    co_await Seconds(APPConst::MVShowTime);
    if (isMatch) {
        co_await CelebrateMatch(cn, meal);
        co_return;
    }

    // These figures go into the log line below. The outcome itself was already decided by IsMatch.
    const int extra = AppConst().comIntParam1[meal.line == DiningLine::Terrace ? 6 : 5];
    const int failureChance = 100 - economy::BuildMgr::GetDiningMatchSucRatio(meal.areaId) - extra;
    LogWarning(fmt::format("匹配失败率:{}  {} {}", failureChance, meal.line, extra));
    const float seconds = RomanceOf(meal.line).failureSeconds;
    ShowOver(meal.chairTf, BBType::DateFailure, seconds, meal.line);
    co_await Seconds(seconds);
    // The tag lets ReviewMeal pick a rueful remark later, and clearing the flag wakes the partner
    // waiting in FinishSharedMeal.
    for (CustomerNor* diner : Both(cn)) {
        diner->AddComParam(APPConst::cpFileTag);
        diner->ishaveBar = false;
    }
}

// The tests run in order: a forced result, the mood threshold, the love panel, then chance. With
// 40 needed, moods of 80 and 30 fail on the 30, however high their sum. A guide customer matches
// even below the threshold, unless the switch forces a failure.
bool CustomerMgr::IsMatch(const CustomerNor& cn, const Meal& meal) {
    if (const int forced = devtools::Switches().diningMatchTag; forced >= 1) return forced == 1;
    if (std::min(cn.moodValue, cn.cp->moodValue) < RomanceOf(meal.line).moodNeeded) return cn.isGuide;
    if (activities::LoveDataMgr::Instance().ShowLoveTypePanel(cn, *cn.cp)) return true;

    const float rate = economy::Facilities().GetMatchSuccendRate(meal.areaId);
    const float spark =
        cn.moodValue + cn.cp->moodValue + AppConst().comIntParam1[4] + services::AdSpotMgr::Instance().cpMatchSuccRatio;
    LogWarning(fmt::format("匹配成功率:{} {} {}", spark, DiningSlot(meal.line), rate));
    // A rate of 0.5 and a spark of 120 give 60, and the minimum raises that to 70.
    return Roll(Saturate<int>(rate * spark + kLeastMatchChance)) || cn.isGuide;
}

Routine CustomerMgr::CelebrateMatch(CustomerNor& cn, const Meal& meal) {
    const Romance romance = RomanceOf(meal.line);
    ShowOver(meal.chairTf, BBType::DateSuccess, romance.successSeconds, meal.line);
    co_await Seconds(romance.successSeconds);
    if (meal.line != DiningLine::Hall) {
        screens::RobotDataMgr::Instance().IncreasePlayerRoseCount(romance.roses);
        ShowOver(meal.chairTf, BBType::Roses, romance.roses);
        co_await Seconds(APPConst::ShowRoseTime);
    }

    // They meet beside the table, and whoever is there first waits for the other.
    const std::array lovers = Both(cn);
    // The flag is set on the second partner too, so both are held until the pair has met. The tag
    // tells WalkFromSeat that they have already stepped away from the table.
    for (CustomerNor* lover : lovers) {
        lover->AddComParam(APPConst::cpSucTag);
        lover->ishaveBar = true;
        lover->curState = NCSuatus::Null;
        lover->MoveToTargetPoint(diningSeatLoves.at(meal.line).tfs.at(lover->queueIndex));
        lover->SetRoalStatus(NormalRoleStatus::Move);
        lover->OnceArrived([](CustomerNor& arrived) { arrived.StopState(); });
    }
    while (lovers[0]->IsWalking() || lovers[1]->IsWalking()) co_await NextFrame();
    // Only now is the first partner's wait in FinishSharedMeal over, so neither starts to leave
    // before both have arrived.
    for (CustomerNor* lover : lovers) {
        lover->ishaveBar = false;
        lover->GoUpState();
        lover->SetRoalStatus(NormalRoleStatus::Move);
    }
}

}  // namespace customers
