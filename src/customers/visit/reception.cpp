// The front desk. The first of a pair takes the place in line and waits for the number; the second only passes by.
#include "activities/couples/love_data_mgr.h"
#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "staff/staff_controller.h"

namespace customers {

using namespace config;

namespace {

// Counted in slots, each of which holds a pair. GetTMComQueueNum takes them off for normal
// customers, who find the line full while boosted ones can still join.
constexpr int kSlotsKeptForBoosted = 3;
/// In CpTag::PartnerNumberPlace, once the number is taken.
constexpr int kNumberInHand = 99;
/// Beyond this place the line turns a corner.
constexpr int kLastPlaceFacingDesk = 5;
constexpr int kQuickReceptionist = 2;

// An index of -1 means the customer is not on the list of new ones. The test switch hides the
// panel, but the entry is removed all the same.
void IntroduceIfNew(const CustomerNor& cn) {
    const int id = cn.cm->id, index = cn.cm->index;
    if (CustomerLogic::IsContainNewCnData(id, index) == -1) return;
    if (!devtools::Switches().TestLoveMapTag) CustomerLogic::ShowCusMapInfoPanle(&cn);
    CustomerLogic::RemoveNewCnId(id, index);
}

// Raises the mood of both partners at once, which is why EnterFrontDeskGetNum calls it for the
// first of a pair and not again for the second. A missing partner is skipped.
void Welcome(CustomerNor& cn) {
    const int mood = Saturate<int>(staff::StaffController::Instance->GetMoodValue());
    for (const Handle<CustomerNor> guest : {Handle<CustomerNor>(cn), cn.cp}) {
        if (!guest) continue;
        guest->AddMoodValue(mood, false);
        guest->ShowMoodValueBar(mood);
    }
}

}  // namespace

// Two places make one slot: 20 points give 10 slots, of which normal customers may use 7.
int CustomerMgr::GetTMComQueueNum(bool isNormal) const {
    return static_cast<int>(comQueuePq.at(common::kNumberLine).tfs.size()) / 2 - (isNormal ? kSlotsKeptForBoosted : 0);
}

Vec3 CustomerMgr::DeskFacing() const {
    return comQueuePq.at(common::kNumberLine).tfs.at(0)->Position() + Vec3(-10, 0, 0);
}

void CustomerMgr::EnterFrontDesk(CustomerNor& cn) {
    cn.curState = NCSuatus::Enter;
    cn.lineIndex = EnterLine::ToQueue;
    cn.MoveToTargetPoint(nCEnter.at(entry::kReception));
}

// The index is either a place in the line or a marker. kNoRoom sends the customer away, and kUnset
// asks ChooseNumberPlace; if that finds nothing either, the customer goes to the rest area.
void CustomerMgr::NCTakeNumQueue(CustomerNor& cn, int index) {
    cn.curState = NCSuatus::Enter;
    if (index == kNoRoom) return ChurnCn(cn, Refusal::FromBench);
    if (!cn.cp && !cn.isSingleCus) return ChurnCn(cn, Refusal::AtQueue);
    if (index == kUnset) index = ChooseNumberPlace(cn);
    if (index == kUnset) return GTRestArea(cn);

    cn.lineIndex = EnterLine::InQueue;
    cn.queueIndex = index;
    cn.dirPos = DeskFacing();
    const Vec3 place = comQueuePq.at(common::kNumberLine).tfs.at(index)->Position();
    cn.MoveToTargetPoint(place);
    // A tiny last step turns them along the line.
    if (index > kLastPlaceFacingDesk) cn.MoveToTargetPoint(place + 0.01f * APPConst::UpDir);
}

// The first of a pair takes a slot for both and leaves the second place in the tag: slot 3 gives
// place 6 now and 7 for the partner. A full line leaves kNoRoom, so the partner does not try for a
// slot alone. Once the number is in hand, the partner goes straight to place 0.
int CustomerMgr::ChooseNumberPlace(CustomerNor& cn) {
    const int kept = cn.GetCpTagValue(CpTag::PartnerNumberPlace);
    if (cn.isSingleCus || kept == kNoRoom) return kUnset;
    if (kept == kNumberInHand) return 0;
    if (kept == kUnset) {
        const int slot = TakeNumberSlot(cn);
        cn.SetTag(CpTag::PartnerNumberPlace, slot == kUnset ? kNoRoom : 2 * slot + 1);
        return slot == kUnset ? kUnset : 2 * slot;
    }
    // The line may have moved since the place was kept.
    if (cn.cp->curState != NCSuatus::Enter || kept <= cn.cp->queueIndex + 1) return kept;
    LogWarning("解决cp排队相隔过远问题");
    return cn.cp->queueIndex + 1;
}

int CustomerMgr::TakeNumberSlot(const CustomerNor& cn) {
    return GetQueueIndex(kNumberLine, GetTMComQueueNum(!cn.HasTag(CpTag::Boosted)), true);
}

// Moves the line up after a pair has gone: with num at 2, place 4 becomes 2, while places below
// num stay. Finding someone at the counter ends the pass, and that customer is served if there is
// room.
void CustomerMgr::NCTakeNumQueueGj(int num) {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::Enter)) {
        if (cn->lineIndex == EnterLine::AtCounter) return TakeNumberIfRoom(*cn);
        if (cn->lineIndex != EnterLine::InQueue || cn->queueIndex < num) continue;
        cn->queueIndex -= num;
        cn->MoveToTargetPoint(comQueuePq.at(common::kNumberLine).tfs.at(cn->queueIndex));
    }
}

void CustomerMgr::TackNumberEvent() {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::Enter)) {
        if (cn->lineIndex == EnterLine::AtCounter) TakeNumberIfRoom(*cn);
    }
}

// More than one seat must remain, enough for a pair. Otherwise the customer stays at the counter
// until TackNumberEvent or the next move of the line tries again.
void CustomerMgr::TakeNumberIfRoom(CustomerNor& cn) {
    if (economy::BuildMgr::GetRemainSeat() > 1) cn.Run(EnterFrontDeskGetNum(cn));
}

// A couple passes through here twice. The first waits for the number and sends the partner to the
// head of the line; the second does not wait for it and admits the pair. A single customer does
// both in one run.
Routine CustomerMgr::EnterFrontDeskGetNum(CustomerNor& cn) {
    cn.lineIndex = kBeingServed;
    cn.addMoveSpeed = 1;
    // Read before the tag is set on the next line; afterwards everyone would look like the second.
    const bool isFirst = !cn.HasTag(CpTag::NumberTaken);
    cn.SetLocalCpTag(CpTag::NumberTaken, 1);
    DropBoostMarkers(cn);
    if (cn.HasTag(CpTag::Boosted)) cn.SetLocalCpTag(CpTag::BoostedAtHead, 1);

    co_await WaitCnProgress(cn, isFirst ? NumberWait(cn) : 0);

    cn.SetTag(CpTag::PartnerNumberPlace, kNumberInHand);
    IntroduceIfNew(cn);
    activities::LoveDataMgr::Instance().UnlockNewLoveHandBook(cn);
    if (isFirst) Welcome(cn);
    EnterTackMeal(cn);
    if (!isFirst || !cn.cp) co_return AdmitPair(cn);
    // The partner is placed at the head directly, whatever place they held, because this place has
    // just become free.
    cn.cp->lineIndex = EnterLine::InQueue;
    cn.cp->queueIndex = 0;
    cn.cp->dirPos = DeskFacing();
    cn.cp->MoveToTargetPoint(comQueuePq.at(common::kNumberLine).tfs.at(0));
}

// The receptionist's cut applies from a configured number of pairs upwards, and the result never
// drops below one second: a wait of 2 with a cut of 0.6 would be 0.8 and becomes 1.
float CustomerMgr::NumberWait(const CustomerNor& cn) {
    float wait = economy::Facilities().GetTakeNumTime(APPConst::zdtId) * cn.cm->takeNumberAddTime();
    if (const int pairs = GetEnterQueueuNum(); pairs >= AppConst().comIntParam6[4]) {
        const float cut =
            staff::StaffController::Instance->GetAccelerateTakeNum(pairs, APPConst::jNHId, kQuickReceptionist);
        if (cut > 0) wait *= 1 - cut;
    }
    return std::max(wait, 1.f);
}

// Runs once per pair, so one slot is given back while the line moves up by the two places that
// slot covers. RestAreaUpdate follows, when the slot can be given to a pair from the benches.
void CustomerMgr::AdmitPair(CustomerNor& second) {
    --queueDic[kNumberLine];
    second.TakePlace();
    if (second.cp) second.cp->TakePlace();
    NCTakeNumQueueGj(2);
    if (hightLevelCusTab > 0) --totalCreateLevelCusNum;
    Events().TriggerEvent(EventKey::RestAreaUpdate);
    Events().TriggerEvent(EventKey::ReceptionWork);
}

void CustomerMgr::EnterTackMeal(CustomerNor& cn) {
    cn.lineIndex = EnterLine::Done;
    NCTackMead(cn, false);
}

// Boosted is set to 2 and not unset: EnterFrontDeskGetNum, right after this call, and
// CollectStallGetMoney still test for the tag.
void CustomerMgr::DropBoostMarkers(CustomerNor& cn) {
    if (!cn.HasTag(CpTag::Boosted)) return;
    TakeBack(cn.node, BBType::CoupleTag);
    if (cn.cp) TakeBack(cn.cp->node, BBType::CoupleTag);
    cn.SetLocalCpTag(CpTag::Boosted, 2);
}

}  // namespace customers
