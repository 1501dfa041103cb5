/*
 * Runs the bookkeeping of one customer's visit: mood, waiting, the bond with a partner, the place
 * held and the stalls tried. ResetData wipes the last visit, BindData attaches the model, and
 * SetRole reads that model, so they run in this order. While a wait is on, each full second goes
 * from CountWait to WaitReduceMoodValue, whose losses pass through AddMoodValue and can end in
 * churnHandle. Partners point at each other through cp, and tags and markers set on one side steer
 * the other's decisions.
 */
#include "customers/customer_nor.h"

#include "config/app_const.h"
#include "customers/bubbles/cus_mood_bar_item.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/arrivals.h"
#include "customers/roll.h"
#include "economy/builds/build_mgr.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace customers {

using namespace config;
using economy::BuildMgr;
using economy::CustomerPlace;

void CustomerNor::Bind(Fields& fields) {
    BIND(bxTf);
}

void CustomerNor::ResetData() {
    // Has to come before the assignment below, which drops cp and with it the way to unhook the
    // partner.
    ClearCpData();
    // Resets the VisitData part alone; bxTf and the skeletons stay, and the private look fields
    // are cleared by hand below.
    static_cast<VisitData&>(*this) = {};
    moveSpeed = APPConst::cusMoveSpeed;
    curBxIndex = lastSaIndex = kUnset;
    lastCsAniSpeed = kUnset;
    lastPlayAniName.clear();
    lastCnStute.clear();
    lastIsStopStatus = false;
}

void CustomerNor::BindData(CustomerModelPtr model) {
    cm = std::move(model);
    // Reads through cm because model has just been moved from.
    data = cm->cnTab;
    canBuyFoodNum = isGuide ? 1 : CustomerLogic::GetCanBuyFoodNum(Roll(cm->ADDOnceFoodRatio()));
}

void CustomerNor::SetRole() {
    moodValue = cm->initMoodValue();
    SetBX(cm->index, false, cm->orderIndex);
    SetRoalStatus(NormalRoleStatus::Breath);
}

void CustomerNor::AddMoodValue(int value, bool isOnHande) {
    if (value == 0) return;
    // A mood of 3 with a change of -5 stops at 0.
    moodValue = std::clamp(moodValue + value, 0, APPConst::CusMaxMoodValue);
    if (moodValue > 0) return;
    StopWait();
    if (isOnHande && churnHandle) churnHandle(*this);
}

void CustomerNor::ShowMoodValueBar(int mv, CustomerNorHandle fun) {
    if (mv == 0) return;
    const auto bar = ShowOver(node, BBType::MoodBar, moodValue, mv).As<CusMoodBarItem>();
    if (fun) bar->SetPlayAniEndHandle([cn = Lease<CustomerNor>(this), fun = std::move(fun)] { fun(*cn.Get()); });
}

void CustomerNor::StartWait() {
    // Clears both timers, so calling this during a wait begins it anew.
    StopWait();
    isWaiting = true;
}

void CustomerNor::StopWait() {
    isWaiting = false;
    waitTimer = timeInterval = 0;
}

// Gathers frame times until they reach 1: four frames of 0.25 count one second. The remainder is
// dropped, so a frame of 1.4 also counts as one.
void CustomerNor::CountWait() {
    timeInterval += Time::Delta();
    if (timeInterval < 1) return;
    timeInterval = 0;
    waitTimer += 1;
    WaitReduceMoodValue();
}

void CustomerNor::WaitReduceMoodValue() {
    const AppConst_Property& constants = AppConst();
    const auto& queueTime = constants.CusQueueTime;
    const auto& ratio = constants.CusQueueReduceMVRatio;
    const auto& reduceMV = constants.CusQueueReduceMV;
    for (int k = 0; k < queueTime.Count(); ++k) {
        // The three tables are matched by index. With a limit of 10 the first roll comes at 11,
        // and a failed roll leaves the timer alone, so the next second rolls again.
        if (waitTimer <= queueTime[k] || !Roll(ratio[k])) continue;
        ReduceMoodValue(reduceMV[k], true);
        waitTimer = 0;
    }
}

void CustomerNor::Link(CustomerNor& partner) {
    cp = partner;
    partner.cp = this;
}

void CustomerNor::ClearCpData() {
    // The partner loses the link too but keeps their own tags.
    if (cp) cp->cp = nullptr;
    cp = nullptr;
    InitCpTag();
}

void CustomerNor::SetLocalCpTag(int key, int value) {
    SetTag(key, value);
    switch (key) {
        case CpTag::Seat: return SetCpTag(key, BuildMgr::GetCpOtherIndex(value));
        // Seat 4 here gives the partner 5; a negative value becomes kNoRoom.
        case CpTag::RestSeat: return SetCpTag(key, value < 0 ? kNoRoom : value + 1);
        case CpTag::GotUpFor:
        case CpTag::PartnerFinished:
        case CpTag::PartnerNumberPlace: return;
        default:
            if (key < CpTag::SharedCount) SetCpTag(key, value);
    }
}

void CustomerNor::SetCpTag(int key, int value) {
    if (cp) cp->SetTag(key, value);
}

int CustomerNor::GetCpTagValue(int key) const {
    if (!cp) return kUnset;
    if (key >= 0 && key < CpTag::Count) return cp->cpTag[key];
    LogInfo(fmt::format("没有对应的{}值", key));
    return kUnset;
}

int CustomerNor::GetUniqueCode() const {
    // A sum is the same from either side, so partners share a code: ids 640 and 725 both give 365.
    return (Id() + (cp ? cp->Id() : 0)) % 1000;
}

bool CustomerNor::IsPartnerGone() const {
    return !cp || cp->IsConParam(APPConst::ReleaseSeatTag);
}

void CustomerNor::TakePlace() {
    if (place == CustomerPlace::None) BuildMgr::TakePlace(place);
}

void CustomerNor::ReturnPlace(bool isNote) {
    // The partner reads this marker in IsPartnerGone.
    AddComParam(APPConst::ReleaseSeatTag);
    BuildMgr::NewRecycleDiningSeat(place, 1, isNote);
}

void CustomerNor::AddComParam(int id) {
    if (!IsConParam(id)) mParam.push_back(id);
}

bool CustomerNor::IsConParam(int id) const {
    return std::ranges::find(mParam, id) != mParam.end();
}

bool CustomerNor::IsHaveBeenStall(int stallId) const {
    return std::ranges::find(haveBeenStalls, stallId) != haveBeenStalls.end();
}

bool CustomerNor::IsLikeStallById(int id) const {
    return id > 0 && (id == cm->BindStall() || id == cm->BindStall2());
}

bool CustomerNor::IsCanGTTargetStall(int stallId) const {
    return BuildMgr::GetUserBuildLevelById(stallId) >= 0 && !IsHaveBeenStall(stallId) &&
           BuildMgr::IsUnlockAreadByBulidID(stallId) && BuildMgr::ISNoToSpeStall(stallId);
}

bool CustomerNor::IsGoOnBuyFood() const {
    // The first purchase is allowed whatever the mood or tags. After that, with canBuyFoodNum at
    // 2, one stall visited lets them go on and two do not.
    if (haveBeenStalls.empty()) return true;
    return std::ssize(haveBeenStalls) < canBuyFoodNum && !isGuide && !IsBoundForBar() && moodValue > 0 &&
           !HasTag(CpTag::StopBuying);
}

bool CustomerNor::IsBoundForBar() const {
    return targetStallId == APPConst::btId;
}

bool CustomerNor::IsGiveGoodComment() {
    // The state is tested first, so asking before Leave does not use up isGive.
    return curState == NCSuatus::Leave && std::exchange(isGive, false);
}

bool CustomerNor::ISCanToOtherAreaEva() const {
    // Needed first, since IsPartnerGone is also true for someone alone and would turn the answer
    // to false.
    if (!cp) return true;
    return !IsPartnerGone() && !cp->IsConParam(APPConst::isDiningTag) && !IsConParam(APPConst::isHaveSeatTag);
}

}  // namespace customers
