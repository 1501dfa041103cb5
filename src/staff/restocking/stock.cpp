/*
 * Moves a stock worker through a restocking trip: StartWork sets the stall, and SetLine picks each
 * following state. A full trip runs through Enter, Move, PickUp, MoveWithCargo and PutOn, then on
 * to another stall or through Leave to Breath. In PickUp the worker waits for a cook to set
 * isFinishConenct. The stall is held in targetBDM, and info reserves a pick-up point until
 * ReleasePickUpPoint. InitPosition gives the resting place and ReadyMode the shelf points, so both
 * have to run before goods are carried.
 */
#include "staff/restocking/stock.h"

#include "customers/customer_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/clock.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/builds.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/helpers/local_common_util.h"
#include "staff/staff_events.h"
#include "staff/stock_bb.h"

namespace staff {
namespace {

using enum StockStatus;
namespace Util = scene::LocalCommonUtil;

struct StateLook {
    std::string_view activity, clip;
    bool walks;
};

/// By state. Despite its name, "m_cargo" is the walk with empty hands.
constexpr StateLook kLooks[] = {
    {"setting out", "m_cargo", true},       {"fetching", "m_cargo", true}, {"carrying", "move", true},
    {"waiting for goods", "breath", false}, {"restocking", "work", false}, {"going home", "m_cargo", true},
    {"resting", "breath", false},
};

constexpr DefaultDir kRestFacings[] = {DefaultDir::Right, DefaultDir::Right, DefaultDir::Forward, DefaultDir::Left,
                                       DefaultDir::Right};
constexpr float kBoostBubbleHeight = 0.5f;

// The table is indexed by the enum's value, so its rows must follow the order of StockStatus.
const StateLook& LookOf(StockStatus status) {
    return kLooks[static_cast<int>(status)];
}

}  // namespace

const customers::WalkGraph& Stock::Aisles() {
    return customers::CustomerMgr::Instance->bfs;
}

std::string_view Stock::Activity() const {
    return LookOf(status).activity;
}

Handle<Node> Stock::Target() const {
    return Util::GetBuildBoxTfByType(economy::BuildType::kStall, targetBDM->pos - 1);
}

void Stock::InitPosition(Handle<Node> birth, int index) {
    stockId = index;
    WearSkin(stockId + 1);
    // A worker beyond the fifth keeps the default facing.
    if (stockId < std::ssize(kRestFacings)) direction = kRestFacings[stockId];
    EnterPath = birth;
    StandAt(birth->Child(0)->Position());
    SetStatus(Breath);
}

void Stock::ReadyMode(Handle<Node> putOnRoot) {
    putOnPoints = putOnRoot->Child(PlayerDataMgr::Record().curChapterID - 1)->Children();
    // A worker already on a trip only gets the new points; a resting one looks for a request at
    // once.
    if (status != Breath) return;
    if (const StallRef stall = FindRequest()) StartWork(stall);
}

void Stock::StartWork(StallRef build) {
    targetBDM = std::move(build);
    SetStatus(Enter);
}

void Stock::SetStatus(StockStatus next) {
    status = next;
    isMove = LookOf(status).walks;
    Animate();
}

void Stock::SetDirection() {
    if (status == Breath) return SetDir(direction);
    SetDir(status == PutOn && targetBDM ? Target()->Position() : targetPoint);
}

void Stock::Animate() {
    SetDirection();
    // The two bonuses add up rather than multiply: a boost of 2 and a moveAccelerate of 1.5 give
    // 2.5, not 3. OnUpdate walks at the same sum, which keeps the steps in time with the ground.
    PlayAnim(LookOf(status).clip, BoostFactor() + (isMove ? moveAccelerate - 1 : 0));
}

void Stock::OnUpdate() {
    if (isMove) {
        Walk(BoostFactor() + moveAccelerate - 1);
    } else if (status == PutOn) {
        PutOnGoods();
    } else if (status == PickUp && std::exchange(isFinishConenct, false)) {
        OnLoaded();
        // Given back before SetLine, so that another worker can reserve the point while this one
        // walks off.
        ReleasePickUpPoint();
        SetLine();
    }
}

void Stock::SetLine() {
    switch (status) {
        case Enter: SetConnectInfo(Breath); break;
        case Move:
            // The status is set before the event, because FindConnectStock only matches workers
            // already in PickUp.
            SetStatus(PickUp);
            Events().TriggerEvent(EventKey::ConnectRequest, info);
            break;
        // ResetStatus may have withdrawn the stall during the wait, in which case the worker goes
        // home.
        case PickUp: targetBDM ? CarryToStall() : SetLeaveStatus(); break;
        case MoveWithCargo: StartShift(); break;
        case PutOn:
            targetBDM = GetBuild();
            targetBDM&& HasGoodsLeft() ? CarryToStall() : SetConnectInfo(Leave);
            break;
        case Leave:
            targetBDM = GetBuild();
            SetConnectInfo(Breath);
            break;
        case Breath: break;
    }
    ShowAccelerateBubble();
}

// Stalls queued by AddNextAccelerateStall go ahead of ordinary requests.
StallRef Stock::GetBuild() {
    if (nextBuilds.empty()) return FindRequest();
    const StallRef stall = nextBuilds.front();
    nextBuilds.pop_front();
    return stall;
}

// Starts a trip only with both a stall and a free pick-up point. With a stall but no point, the
// stall goes to RevertMessage and is forgotten, and the worker falls back to resting or going
// home.
void Stock::SetConnectInfo(StockStatus fallback) {
    if (targetBDM) info = Controller().GetEmptyPickUpPoint();
    if (targetBDM && info) {
        QueueRoute(Aisles(), info->pickUpPoint->Child(0)->Position());
        return SetStatus(Move);
    }
    if (targetBDM) Controller().RevertMessage(std::exchange(targetBDM, nullptr)->id);
    fallback == Leave ? SetLeaveStatus() : SetStatus(fallback);
}

void Stock::ReleasePickUpPoint() {
    Controller().RecoverPickUpStatus(std::exchange(info, nullptr));
}

void Stock::CarryToStall() {
    // Level and position both count from 1: level 2, position 3 reads group 1, child 2.
    QueueRoute(Aisles(), putOnPoints.at(targetBDM->level - 1)->Child(targetBDM->pos - 1)->Position());
    SetStatus(MoveWithCargo);
}

void Stock::SetLeaveStatus() {
    QueueLeavePath();
    SetStatus(Leave);
}

void Stock::StartShift() {
    SetStatus(PutOn);
    ShowRestockBubble();
    Util::RecycleCBBData(scene::BBType::OutOfStock, targetBDM->id);
}

void Stock::PutOnGoods() {
    timer += Time::Delta() * BoostFactor();
    if (timer < putOnInterval()) return;
    // Boosted work keeps the surplus. With an interval of 2, a timer of 5 places a portion and
    // leaves 3, so the next frame places another. Unboosted work starts again from 0.
    timer = isAccelerate || BoostFactor() > 1 ? timer - putOnInterval() : 0;

    auto& stocks = economy::BuildDataMgr::Instance();
    const int stallId = targetBDM->id;
    const bool hasRoom = stocks.GetStockeNum(stallId) < economy::Facilities().GetStallInventory(stallId);
    // A full stall takes no portion, but the turn still counts toward the end of the shift.
    if (hasRoom) {
        stocks.AddStock(stallId, 1, 0, economy::BuildDataMgr::kPortions, true);
        OnPortionAdded();
    }
    // Counted, because a sum of intervals can fall just short of the shift and allow one more.
    if (static_cast<float>(++putOnCount) >= PortionsPerShift()) EndShift(hasRoom);
}

void Stock::EndShift(bool isStillShort) {
    isAccelerate = false;
    timer = 0;
    putOnCount = 0;
    StockBB::DelayRecycle(Id);
    // Closed before the stall is asked for again, and before SetLine replaces targetBDM.
    Controller().ClearStockDicData(targetBDM->id);
    // Asked before this worker looks for work, so that an idle colleague has the first claim.
    if (isStillShort) Events().TriggerEvent(EventKey::StockWork, StockUpdateEventData{targetBDM->id, -1});
    SetLine();
}

// A worker in PickUp stays there and only changes stall, so the goods on their way are still used.
void Stock::ResetStatus() {
    if (status == PickUp) {
        targetBDM = GetBuild();
    } else if (status == PutOn) {
        timer = putOnInterval() + 0.01f;
    } else {
        Halt();
        ReleasePickUpPoint();
        // Set directly, without SetStatus, to borrow the PutOn branch of SetLine, which looks for
        // the next stall and otherwise sends the worker home.
        status = PutOn;
        SetLine();
    }
}

void Stock::ClickAccelerate(float num) {
    isAccelerate = true;
    timer += num;
}

// A stall already in the queue is ignored. Otherwise any other worker bound for it is turned away
// and its pending request is taken, so that two workers do not serve it.
void Stock::AddNextAccelerateStall(const StallRef& build) {
    if (std::ranges::any_of(nextBuilds, [&](const StallRef& queued) { return queued->id == build->id; })) return;
    Controller().ResetOtherStockStatus(this, build);
    Controller().AddStockList(build->id);
    nextBuilds.push_back(build);
    if (status == Breath) StartWork(GetBuild());
}

void Stock::StartAccelerateAct(float seconds, float factor) {
    duration += seconds;
    // The earlier run is stopped, or it would end the new boost when its own wait was over.
    boostSequence.Stop();
    boostSequence = Run(Boost(factor));
}

Routine Stock::Boost(float factor) {
    RefreshStatus(factor);
    ShowAccelerateBubble();
    co_await Seconds(duration);
    duration = 0;
    RefreshStatus(1);
    // Emptied as the bubble is recycled, so that the next boost makes a new one instead of using
    // the old handle.
    if (std::exchange(stockAccelerate, nullptr)) Util::RecycleCBBData(scene::BBType::StockAccelerate, Id);
}

void Stock::RefreshStatus(float factor) {
    accelerate = factor;
    // Shown again so that the ring gets the new factor in the middle of a shift.
    if (status == PutOn) ShowRestockBubble();
    Animate();
}

void Stock::ShowRestockBubble() {
    StockBB::ShowRing(Id, Target(), StockBB::Job::Restock, ShiftSeconds(), BoostFactor());
}

void Stock::ShowAccelerateBubble() {
    if (BoostFactor() <= 1) return;
    // Once made, the bubble is kept through the boost and only switched: on while walking, off
    // while standing.
    if (stockAccelerate) return stockAccelerate->node->SetActive(isMove);
    stockAccelerate = scene::UIBBNode::Instance()
                          .ShowBB(scene::BBType::StockAccelerate, node, Id, 0, 0, {0, kBoostBubbleHeight})
                          .As<StockAccelerate>();
}

}  // namespace staff
