// The benches, where pairs wait for a place in the line, and one customer waits for a partner who is late.
#include "config/app_const.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "customers/roll.h"
#include "customers/routes/route_ids.h"
#include "economy/builds/build_mgr.h"
#include "engine/core/clock.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

constexpr float kPartnerFollowsAfter = 0.2f;
constexpr float kAnswerAfter = 5;

// A slot that was not found becomes kNoRoom, so the partner is sent away as well. Slot 3 gives
// place 7, next to the 6 of the first.
int PartnersPlace(int slot) {
    return slot == kUnset ? kNoRoom : 2 * slot + 1;
}

}  // namespace

// A bench is reserved once per pair: the partner finds the RestSeat tag and does not take another.
// Without a bench a couple is refused at the queue, while a single customer first walks to the
// gate towards the door.
void CustomerMgr::GTRestArea(CustomerNor& cn) {
    if (cn.cp && !cn.HasTag(CpTag::RestSeat)) {
        const int bench = BuildMgr::GetEnterRestAreaIndex(true);
        cn.SetLocalCpTag(CpTag::RestSeat, bench < 0 ? kUnset : 2 * bench);
    }
    if (const int seat = cn.GetLocalCpTagValue(CpTag::RestSeat); cn.cp && seat >= 0) return TakeBench(cn, seat);

    if (!cn.isSingleCus) return ChurnCn(cn, Refusal::AtQueue);
    const Vec3 gate = restAreaPq.at(rest::kGates).tfs.at(rest::kGateToDoor)->Position();
    cn.MoveToTargetPoint(std::vector{gate, gate + 0.1f * APPConst::UpDir});
    ChurnCn(cn, Refusal::StillWalking);
}

// Two seats share a bench, so seat / 2 finds the approach: seats 4 and 5 both use number 2. The
// points are queued in walking order, from the gate to the approach to the seat.
void CustomerMgr::TakeBench(CustomerNor& cn, int seat) {
    cn.isEnterStatus = false;
    cn.curState = NCSuatus::RestArea;
    cn.queueIndex = seat;
    cn.dirPos = restAreaPq.at(rest::kFacing).tfs.at(0)->Position();

    // Someone alone sits towards the middle, and the late partner stops in front of them.
    Vec3 spot = restAreaPq.at(rest::kSeats).tfs.at(seat)->Position();
    if (seat % 2 == 1 && cn.cp->isSingleCus) spot -= 0.5f * APPConst::UpDir;
    if (seat % 2 == 0 && cn.isSingleCus) spot += 0.2f * APPConst::RightDir;
    cn.MoveToTargetPoint(restAreaPq.at(rest::kGates).tfs.at(rest::kGateIn));
    cn.MoveToTargetPoint(restAreaPq.at(rest::kApproaches).tfs.at(seat / 2));
    cn.MoveToTargetPoint(spot);
}

// Sends one customer off the bench. kUnset asks for a slot in the line and, if there is none,
// returns kUnset with the customer still seated; the caller then calls again with kNoRoom to send
// them to the door. Other values are places in the line.
int CustomerMgr::NCLevelRestArea(CustomerNor& cn, int index) {
    if (index == kUnset) {
        const int slot = cn.cp ? TakeNumberSlot(cn) : kUnset;
        if (slot == kUnset) return kUnset;
        index = 2 * slot;
    }
    // The tag, because a partner can be called before it has reached the bench.
    const int seat = cn.GetLocalCpTagValue(CpTag::RestSeat);
    // The even seat gives the bench back for both, so it is released once even though this runs
    // for each partner.
    if (seat % 2 == 0) BuildMgr::ReleaseRestArea(seat / 2);

    const bool isBoosted = cn.HasTag(CpTag::Boosted);
    const int way = index == kNoRoom || isBoosted ? rest::kWaysOut : rest::kWaysToQueue;
    const int gate = index == kNoRoom ? rest::kGateToDoor : isBoosted ? rest::kBoostedGate : rest::kGateToQueue;
    cn.curState = NCSuatus::Enter;
    cn.MoveToTargetPoint(restAreaPq.at(way).tfs.at(seat / 2));
    cn.MoveToTargetPoint(restAreaPq.at(rest::kGates).tfs.at(gate));
    // Called after the way out is queued, because it adds the walk to the place in the line, or
    // turns the customer away on kNoRoom.
    NCTakeNumQueue(cn, index);
    // Turns the place back into its slot, 6 into 3, from which PartnersPlace works out the other
    // place.
    return index / 2;
}

void CustomerMgr::RestAreaUpdateEvent(const Payload& obj) {
    // The pointer form of the cast gives null when the payload holds something else or nothing.
    // The event then means that a slot may be free, not that a late partner has come.
    const auto* late = std::any_cast<Handle<CustomerNor>>(&obj);
    late ? LeaveBenchTogether(**late) : CallPairFromBench();
}

// The late partner goes first and asks for the slot; the one who waited gets the place beside it,
// or follows out of the door if the line was full.
void CustomerMgr::LeaveBenchTogether(CustomerNor& late) {
    CustomerNor& waiting = *late.cp;
    const int slot = NCLevelRestArea(late, kUnset);
    if (slot == kUnset) NCLevelRestArea(late, kNoRoom);
    NCLevelRestArea(waiting, PartnersPlace(slot));
    Say(waiting, moment::kYouAreLate);
    late.After(kAnswerAfter, [&late] { Say(late, moment::kLateAnswer); });
}

// Calls at most one pair per event. They must have rested long enough and pass a roll: with a
// parameter of 30, a customer is skipped 70 times in 100. Single customers are passed over, as
// LeaveBenchTogether fetches them.
void CustomerMgr::CallPairFromBench() {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::RestArea)) {
        const bool hasRested = static_cast<float>(Time::Now()) - cn->timeTag >= AppConst().comFaParam1[0];
        if (cn->isSingleCus || !hasRested || Roll(100 - AppConst().comIntParam1[0])) continue;

        // Copied before cn is sent off, so the delayed call below does not depend on what cn->cp
        // holds by then.
        const Handle<CustomerNor> partner = cn->cp;
        const int slot = NCLevelRestArea(*cn, kUnset);
        if (slot == kUnset) NCLevelRestArea(*cn, kNoRoom);
        if (partner)
            partner->After(kPartnerFollowsAfter, [=, this] { NCLevelRestArea(*partner, PartnersPlace(slot)); });
        return;
    }
}

}  // namespace customers
