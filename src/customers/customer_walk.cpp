// How a customer follows a path.
#include "config/fixed_constants.h"
#include "customers/customer_nor.h"
#include "engine/core/clock.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace customers {

namespace {

/// By value, since a handler may remove or replace itself.
void Call(CustomerNorHandle handle, CustomerNor& cn) {
    handle(cn);
}

}  // namespace

// Runs one frame: the pause, the next waypoint, the step, then the wait. When Walk reports that
// the visit ended, the wait is left untouched.
void CustomerNor::UpdateNC() {
    if (FollowTutorialPause()) return;
    if (isTargetPos && !queue.empty()) {
        targetPos = queue.front();
        queue.pop_front();
        isTargetPos = false;
        // A waypoint underfoot is no reason to turn round.
        const Vec3 heading = Normalized(targetPos - Position());
        if (heading != Vec3(0)) dir = heading;
        SetTurn();
    }
    if (!isTargetPos && !Walk()) return;
    if (isWaiting) CountWait();
}

bool CustomerNor::FollowTutorialPause() {
    const bool isStopped = screens::GuideMgr::Instance().gameIsStop;
    // Acts on a change of the flag alone; in all other frames it just reports whether the game is
    // stopped.
    if (std::exchange(lastIsStopStatus, isStopped) == isStopped) return isStopped;
    if (!isStopped) {
        // Runs for those who were not frozen as well; their lastCnStute is empty, so no animation
        // restarts.
        GoUpState();
    } else if (curState == NCSuatus::RestArea || curState == NCSuatus::Enter) {
        StopState();
    }
    return isStopped;
}

bool CustomerNor::Walk() {
    const float step = moveSpeed * Time::Delta() * AddMoveSpeed();
    const Vec3 position = Position();
    // A waypoint within one step counts as reached, which prevents overshooting. At speed 2 and
    // 0.05 seconds a step is 0.1, so 0.08 left means arrival.
    if (glm::distance(position, targetPos) > step) {
        node->SetPosition(position + dir * step);
    } else if (!ReachWaypoint()) {
        return false;
    }
    SetCnAniAdSpeed();
    return true;
}

// A handler that adds to the path keeps the later ones from running.
bool CustomerNor::ReachWaypoint() {
    // Handlers can end the visit, so this lease is tested before curHandle and gives the result.
    const Lease<CustomerNor> thisVisit(this);
    const Vec3 reached = std::exchange(targetPos, Vec3(0));
    isTargetPos = true;
    // Snaps to the waypoint before the last, so the final stretch starts from its exact point.
    if (queue.size() == 1) node->SetPosition(reached);
    if (onHandle && !queue.empty()) Call(onHandle, *this);
    if (onHandle2 && queue.empty()) {
        node->SetPosition(reached);
        SetRoleStill();
        if (std::exchange(isOnHandle, true)) Call(onHandle2, *this);
    }
    // The queue is looked at again because the dispatcher may have extended the path.
    if (thisVisit && curHandle && queue.empty()) Call(curHandle, *this);
    return static_cast<bool>(thisVisit);
}

void CustomerNor::MoveToTargetPoint(Handle<Node> tf) {
    if (!tf) return LogError(fmt::format("场景切换引起的问题 {} ", node->name));
    MoveToTargetPoint(tf->Position());
}

void CustomerNor::MoveToTargetPoint(Vec3 pos) {
    queue.push_back(pos);
    SetRoleMoveAni();
}

void CustomerNor::MoveToTargetPoint(const std::vector<Vec3>& pos) {
    queue.insert(queue.end(), pos.begin(), pos.end());
    SetRoleMoveAni();
}

void CustomerNor::MoveToTargetPoint(const Points& tf, bool isSpe, int index) {
    // Without isSpe the whole list is walked and index is ignored. With it, four points and index
    // 1 give 3, 2, 1.
    if (!isSpe) return MoveToTargetPoint(tf, 0, true);
    for (int i = static_cast<int>(tf.size()) - 1; i >= index; --i) MoveToTargetPoint(tf.at(i));
}

void CustomerNor::MoveToTargetPoint(const Points& tf, int index, bool isEnterEp) {
    // For five points and index 2, true walks 2, 3, 4 and false walks 0, 1.
    const int end = isEnterEp ? static_cast<int>(tf.size()) : index;
    for (int i = isEnterEp ? index : 0; i < end; ++i) MoveToTargetPoint(tf.at(i));
}

void CustomerNor::PlaceAt(Handle<Node> tf) {
    node->SetPosition(tf->Position());
    queue.clear();
    isTargetPos = true;
    // Set here because the point queued below is underfoot, and a zero heading leaves dir as it
    // is.
    dir = Normalized(dirPos - Position());
    MoveToTargetPoint(tf);
}

Vec3 CustomerNor::PathEnd() const {
    if (!queue.empty()) return queue.back();
    // targetPos holds a real point only while isTargetPos is false; ReachWaypoint zeroes it.
    return isTargetPos ? Position() : targetPos;
}

float CustomerNor::AddMoveSpeed() const {
    return addMoveSpeed != 0 ? services::AdSpotMgr::Instance().cusMoveAddSpeed : 1;
}

void CustomerNor::OnceArrived(CustomerNorHandle handle) {
    curHandle = [handle = std::move(handle)](CustomerNor& cn) {
        // Removing first lets handle install a new continuation without losing it. The closure
        // survives this because Call runs a copy.
        cn.RemoveCurHandle();
        handle(cn);
    };
}

void CustomerNor::StopState() {
    // Saved before the breathing pose can replace it.
    lastCnStute = lastPlayAniName;
    moveSpeed = 0;
    SetRoalStatus(NormalRoleStatus::Breath);
}

void CustomerNor::GoUpState() {
    moveSpeed = config::APPConst::cusMoveSpeed;
    // Emptied on use, so a second resume replays nothing.
    if (!lastCnStute.empty()) PlayAni(std::exchange(lastCnStute, {}));
}

}  // namespace customers
