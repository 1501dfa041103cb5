// Lost customers: refused, or out of mood. How they go depends on where they were.
#include "config/app_const.h"
#include "customers/catalogue/arrivals.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "customers/visit/dining_areas.h"
#include "engine/core/random.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace customers {

using namespace config;

// The reason travels in param1 and the refusal in lineIndex. Both must be set before
// NCChurnHandle, which picks the way out from them.
void CustomerMgr::ChurnCn(CustomerNor& cn, Refusal index) {
    cn.param1 = static_cast<int>(index);
    cn.lineIndex = kRefused;
    cn.ReduceMoodValue(APPConst::CusMaxMoodValue, false);
    NCChurnHandle(cn);
}

// Counts the lost customer itself, because this way out doesn't pass through NCChurnHandle.
void CustomerMgr::ChurnCn(CustomerNor& cn, Vec3 startPos) {
    CustomerLogic::AddOutFlowNum();
    LeaveDirectly(cn, startPos);
}

void CustomerMgr::NCChurnHandle(CustomerNor& cn) {
    const int line = cn.lineIndex;
    switch (cn.curState) {
        case NCSuatus::Enter:
            if (line == kRefused) TurnAwayAtReception(cn);
            break;
        case NCSuatus::TakeMeal:
            // A refused customer never joined a take-meal line, so only a real line index gives
            // back its place in the count.
            if (line != kRefused && line >= 0) --eStallQueue[kTakeMealLines].at(line);
            LeaveDirectly(cn);
            break;
        case NCSuatus::BuyFood: ChurnAtStall(cn); break;
        case NCSuatus::DiningQuque: LeaveDirectly(cn); break;
        case NCSuatus::Dining: cn.targetBuildId = FurnitureOf(line); break;
        case NCSuatus::GoWC:
            LeaveDirectly(cn);
            cn.ShowMoodValueBar(AppConst().RMVParam[0]);
            break;
        default: break;
    }
    CustomerLogic::AddOutFlowNum();
}

// What is left to do depends on how far the purchase got. Those who are done, or who lose no mood
// on the way to the stall, go back to their table if they have one and home if not.
void CustomerMgr::ChurnAtStall(CustomerNor& cn) {
    const int stall = cn.targetStallId;
    if (cn.lineIndex == StallLine::Done) return ReturnOrLeave(cn);
    if (cn.lineIndex == StallLine::ToStall) {
        // Only someone heading for a stall they like, with no table to go back to, loses mood over
        // it. The walk home then starts when the mood bar has finished.
        const bool isLetDown = cn.IsLikeStallById(stall) && !cn.IsConParam(APPConst::isHaveSeatTag);
        const int loss = isLetDown ? cn.cm->CostMoodValue() : 0;
        if (loss == 0) return ReturnOrLeave(cn);
        return cn.ShowMoodValueBar(-loss, [this](CustomerNor& sulking) { LeaveDirectly(sulking); });
    }
    if (cn.lineIndex != StallLine::NoFood) return;

    // Going back to a seat gives queueIndex another meaning.
    const int counter = cn.queueIndex;
    if (cn.IsBoundForBar()) {
        LeaveArea(cn, DiningLine::Bar, cn.Position());
        LeaveBt(cn, false);
    } else {
        ReturnOrLeave(cn);
    }
    // The cell is freed before the stall's queue is dealt with, so the queue can see it as empty.
    // Stall and counter were copied earlier, as leaving may change the customer's own fields.
    FreeCell(stall, counter);
    BuyFoodQuequeGJ(stall, false);
    if (!cn.IsConParam(APPConst::isHaveSeatTag)) cn.targetStallId = kUnset;
}

void CustomerMgr::TurnAwayAtReception(CustomerNor& cn) {
    DropBoostMarkers(cn);
    // A burst counts its couples against the empty places, so a refused couple gives one back.
    // With 6 places and 4 counted, the count drops to 3 and RunBurst finds room for 3 more. The
    // tag stops it being given back twice.
    if (hightLevelCusTab > 0 && !cn.HasTag(CpTag::BurstPlaceReturned)) {
        cn.SetCpTag(CpTag::BurstPlaceReturned, 1);
        --totalCreateLevelCusNum;
    }
    cn.curState = NCSuatus::Leave;
    cn.lineIndex = LeaveLine::TurnedAway;

    // An exit point that was chosen before is kept; otherwise one of 0, 1 and 2 is picked.
    const bool hasChosen = cn.HasTag(CpTag::ExitPoint);
    const int end = hasChosen ? cn.GetLocalCpTagValue(CpTag::ExitPoint) : Random::Closed(0, 2);
    cn.SetCpTag(CpTag::ExitPoint, end);
    const Handle<Node> endPoint = leaveTf.at(exits::kEndPoints).tfs.at(end);

    const auto refusal = static_cast<Refusal>(cn.param1);
    if (refusal == Refusal::StillWalking) {
        return cn.SetNextPosEndHandle([this, endPoint](CustomerNor& alone) {
            // Removed first, or the handler would fire again at each of the points added below it.
            alone.RemoveNextPosEndHandle();
            alone.MoveToTargetPoint(leaveTf.at(exits::kStraightOut).tfs);
            alone.MoveToTargetPoint(endPoint);
            if (screens::GuideMgr::Instance().IsEndGuide()) Say(alone, moment::kNowhereToWait);
        });
    }

    WalkOutPastQueue(cn);
    cn.MoveToTargetPoint(endPoint);
    // They complain on reaching the queue, which from a bench is two waypoints further.
    cn.param1 = refusal == Refusal::FromBench ? 3 : 1;
    cn.SetNextPosEndHandle([](CustomerNor& refused) {
        if (--refused.param1 > 0) return;
        refused.RemoveNextPosEndHandle();
        Say(refused, moment::kNoRoomAtDesk);
        refused.ClearCpData();
    });
}

// Up to the end of the line for a look, if there is room to, and then out.
void CustomerMgr::WalkOutPastQueue(CustomerNor& cn) {
    const Points& line = comQueuePq.at(common::kNumberLine).tfs;
    const int slot = GetQueueIndex(kNumberLine, GetTMComQueueNum(false), false);
    if (isTestQueue) LogInfo(fmt::format("门口离开 {} {} ", slot, line.size()));
    // The line has two points a slot. With 8 points, slot 3 is the last one (2 * 3 + 2 = 8), so
    // they go straight out, while slot 2 sends them to point 4 for a look.
    if (slot == kUnset || std::ssize(line) == 2 * slot + 2)
        return cn.MoveToTargetPoint(leaveTf.at(exits::kStraightOut).tfs);

    const Vec3 end = line.at(2 * static_cast<std::size_t>(slot))->Position();
    cn.MoveToTargetPoint(std::vector{end, end + APPConst::RightDir - APPConst::UpDir});
    cn.MoveToTargetPoint(leaveTf.at(exits::kPastQueue).tfs, exits::kPastQueueStart, true);
}

}  // namespace customers
