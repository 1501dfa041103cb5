/*
 * Updates the customers each frame, tries to spawn more about once a second, and routes whoever
 * reaches the end of a path. Routing rests on two values that the steps must set before a walk:
 * curState for the stage of the visit and lineIndex for the point within it. unlockNCs holds
 * everybody in play; TakeFromPool adds to it and StopVisits empties it.
 */
#include "customers/customer_mgr.h"

#include "config/fixed_constants.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/customer_logic.h"
#include "engine/core/clock.h"
#include "framework/assets/asset_mgr.h"
#include "framework/assets/pool_mgr.h"
#include "scene/helpers/scene_effects.h"
#include "scene/lane_offset.h"

namespace customers {

void CustomerMgr::Bind(Fields& fields) {
    BindRoutes(fields);
}

// OnDisable removes these by owner in one call, so a listener added here needs no matching line
// there.
void CustomerMgr::OnEnable() {
    EventManager& events = Events();
    events.RegisterEvent(EventKey::NCDiningEnd, this, &CustomerMgr::DiningQueueEndEvent);
    events.RegisterEvent(EventKey::FastCreateCnInTime, this, &CustomerMgr::FastCreateCnInTimeEvent);
    events.RegisterEvent(EventKey::FastCreateCusBuff, this, &CustomerMgr::FastCreateCusBuffEvent);
    events.RegisterEvent(EventKey::RestAreaUpdate, this, &CustomerMgr::RestAreaUpdateEvent);
    events.RegisterEvent(EventKey::TackNumber, this, &CustomerMgr::TackNumberEvent);
    events.RegisterEvent(EventKey::StockUpdate, this, &CustomerMgr::StockEvent);
    events.RegisterEvent(EventKey::ClearLocadCusCd, this, &CustomerMgr::ClearLocadCusCd);
}

void CustomerMgr::OnStart() {
    // One cell for each hall seat, 0 meaning free. GetAllPTOCC reads them with at(), so the size
    // must be set before anybody asks.
    dinOccupyPosArr.assign(diningSeats.at(DiningLine::Hall).tfs.size(), 0);
    InitModelData();
}

void CustomerMgr::OnUpdate() {
    // Somebody may leave the list on the way through it, and one customer's fault must not stop the others.
    moving = unlockNCs;
    for (const Handle<CustomerNor> cn : moving) Guarded([&] { cn->UpdateNC(); });

    timer += Time::Delta();
    if (timer < 1) return;
    // The remainder is dropped: frames of 0.4 s reach 1.2, spawn once and start again from 0. A
    // long frame therefore causes one attempt, not several.
    timer = 0;
    CreateCN();
}

void CustomerMgr::StopVisits() {
    // Routines stop before the customers go back to the pool, so that none resumes on somebody
    // already returned.
    StopAllRoutines();
    SetEnabled(false);
    const Handle<PoolMgr> pool = PoolMgr::Existing();
    // The list is emptied before the loop, so a second call, such as the one from OnDestroy, finds
    // nobody and counts nobody twice. Without a pool the customers are still counted as despawned.
    for (const Handle<CustomerNor> cn : std::exchange(unlockNCs, {})) {
        ++Shared().despawned;
        if (cn && pool) pool->DespawnOne(cn->node);
    }
}

CustomerNor& CustomerMgr::TakeFromPool(CustomerModelPtr cm, bool isGuide) {
    CustomerNor& cn = *AssetMgr::Instance().LoadGameobjFromPool(cm->cnTab->Path)->Get<CustomerNor>();
    // A pooled object may carry its last visit, so it is reset before the handlers, the guide flag
    // and the model are set.
    cn.ResetData();
    cn.onHandle2 = [this](CustomerNor& arrived) { NCGoToTargetPosHandle(arrived); };
    // The tutorial's pair stays whatever its mood.
    if (!isGuide) cn.churnHandle = [this](CustomerNor& lost) { NCChurnHandle(lost); };
    cn.isGuide = isGuide;
    cn.BindData(std::move(cm));
    cn.SetRole();
    // Joins the list only when fully set up, because OnUpdate moves everybody in it.
    unlockNCs.push_back(cn);
    ++Shared().spawned;
    if (CustomerLogic::IsOpenCusDebug()) ShowOver(cn.node, BBType::CustomerDebug);
    return cn;
}

// Called through onHandle2 when a walk ends. Steps that take time are routines and go through
// cn.Run; the others are plain calls. A state or lineIndex without a case here does nothing on
// arrival.
void CustomerMgr::NCGoToTargetPosHandle(CustomerNor& cn) {
    switch (cn.curState) {
        case NCSuatus::Pedestrian: cn.lineIndex = EnterLine::FromStreet; break;
        case NCSuatus::Enter: ArriveAtReception(cn); break;
        case NCSuatus::TakeMeal:
            if (cn.isEnterStatus) return NCTackMeadCQueueEnd(cn);
            // Those further back just stand in line; only place 0 goes on to the trays.
            if (cn.queueIndex != 0) return;
            cn.targetBuildId = config::APPConst::tmId;
            cn.Run(NCTakeMealEnd(cn));
            break;
        case NCSuatus::TrayMakeMeal: NCTrayMakeMealEnd(cn); break;
        case NCSuatus::BuyFood:
            if (cn.lineIndex == StallLine::ToStall) return NCBuyFoodQueue(cn, false);
            if (cn.lineIndex == StallLine::AtCounter) cn.Run(BuyFoodEndIE(cn));
            break;
        case NCSuatus::EnterDiningQuque: NCDiningQueue(cn, false); break;
        case NCSuatus::DiningQuque: NCDiningQueueEnd(cn); break;
        case NCSuatus::Dining:
            // On the second floor an arrival with isEnterStatus set is a stop on the way, so the
            // meal doesn't start yet.
            cn.Run(cn.lineIndex == DiningLine::SecondFloor && cn.isEnterStatus ? DiningTip(cn) : NCDiningEnd(cn));
            break;
        case NCSuatus::GoWC: ArriveInToilets(cn); break;
        case NCSuatus::Leave: ArriveAtExit(cn); break;
        default: break;
    }
}

void CustomerMgr::ArriveAtReception(CustomerNor& cn) {
    if (cn.isGuide) {
        if (cn.lineIndex == EnterLine::GuideArriving) return GuideNCEnterEnd(cn);
        // Tutorial customers go from the street straight to the tray lines, without queueing for a
        // number.
        if (cn.lineIndex == EnterLine::FromStreet) NCTackMead(cn, false);
        return;
    }
    switch (cn.lineIndex) {
        case EnterLine::FromStreet: return EnterFrontDesk(cn);
        case EnterLine::ToQueue: return NCTakeNumQueue(cn, kUnset);
        case EnterLine::InQueue:
            // Comes before the check for the head, so the markers go at whatever place the
            // customer stops.
            DropBoostMarkers(cn);
            if (cn.queueIndex != 0) return;
            // AtCounter has no case in this switch, so a further arrival there can't ask for a
            // second number.
            cn.lineIndex = EnterLine::AtCounter;
            return TakeNumberIfRoom(cn);
        case EnterLine::Done: return NCTackMead(cn, false);
        default: break;
    }
}

void CustomerMgr::ArriveInToilets(CustomerNor& cn) {
    switch (cn.lineIndex) {
        case WcLine::ToQueue: return WCCCmmonQueue(cn);
        case WcLine::CommonQueue: return WCGeJjQueue(cn, false);
        // Only the head of the cubicle line moves on; the others stay where they are and get
        // WaitWcEmo.
        case WcLine::CubicleQueue: return cn.queueIndex == 0 ? GOTOXSJ(cn, false) : WaitWcEmo(cn);
        case WcLine::IntoCubicle: cn.Run(WCEND(cn, false)); break;
        case WcLine::Washbasin: cn.Run(UserWashbasin(cn)); break;
        default: break;
    }
}

void CustomerMgr::ArriveAtExit(CustomerNor& cn) {
    switch (cn.lineIndex) {
        case LeaveLine::ToDoor: return NewLeaveScene(cn);
        case LeaveLine::ToStreet:
            // The place and the waiting seat are given back before the visit is closed. Somebody
            // turned away skips both steps.
            cn.ReturnPlace();
            ReleaseWaitSeat(cn);
            return LeaveSceneEnd(cn);
        case LeaveLine::TurnedAway: return LeaveSceneEnd(cn);
        default: break;
    }
}

// Keeps the order of unlockNCs, so those who came first are first in the result.
std::vector<Handle<CustomerNor>> CustomerMgr::CustomersIn(NCSuatus state) const {
    std::vector<Handle<CustomerNor>> found;
    std::ranges::copy_if(unlockNCs, std::back_inserter(found), [=](auto cn) { return cn->curState == state; });
    return found;
}

void CustomerMgr::WalkAcross(CustomerNor& cn, Vec3 from, Vec3 to, Lane lane) {
    const std::vector<Vec3> path = BFS_Mgr::GetMoveList(bfs, from, to);
    // The side lane is the finished middle path shifted, so both lanes take the same route through
    // the graph.
    cn.MoveToTargetPoint(lane == Lane::Side ? scene::LocalCommonUtil::CalOffPath(from, path) : path);
}

void CustomerMgr::FlyMoneyEff(const CustomerNor& cn) {
    scene::LocalCommonUtil::PlayMoneyFlyEff(cn.node);
}

}  // namespace customers
