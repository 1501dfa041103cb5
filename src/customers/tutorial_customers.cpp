// The pair whose visit the tutorial shows, with the camera following.
#include "config/fixed_constants.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "framework/panels/ui_common_util.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace customers {

using screens::GuideMgr;

namespace {

constexpr int kLeader = 0, kFollower = 1;
constexpr float kHurriedSpeed = 3.51f;
constexpr float kSecondsAtDoor = 1.6f, kSecondsAtDesk = 1;
constexpr float kLeaderSetsOff = 1.5f, kFollowerSetsOff = 1.8f;
constexpr int kPairsThatFollow = 3;

// The camera event is sent without a node here, where the calls that start following pass one.
void EndStepAndLetGo() {
    GuideMgr::Instance().EndStep();
    Events().TriggerEvent(EventKey::CameraFollow);
}

}  // namespace

// Needs two unlocked models, one for each partner, and does nothing with fewer.
void CustomerMgr::CreateGuideCusEvent() {
    const CustomerModels& pool = CustomerLogic::unlockNewCNs();
    if (pool.size() < 2) return;
    CustomerNor& leader = GuideLoadCn(pool[0], kLeader);
    leader.Link(GuideLoadCn(pool[1], kFollower));
}

CustomerNor& CustomerMgr::GuideLoadCn(CustomerModelPtr cm, int index) {
    CustomerNor& cn = TakeFromPool(std::move(cm), true);
    // The follower starts one entry point behind the leader. The same index is kept in guideParam,
    // which later picks each one's own point at the desk.
    cn.node->SetPosition(nCEnter.at(entry::kDoor - index)->Position());
    cn.moveSpeed = kHurriedSpeed;
    cn.guideParam = index;
    cn.likeStallId = config::APPConst::kcId;
    cn.curState = NCSuatus::Enter;
    cn.lineIndex = EnterLine::GuideArriving;
    if (index == kLeader) Events().TriggerEvent(EventKey::CameraFollow, cn.node);
    cn.After(kSecondsAtDoor, [this, &cn] {
        cn.MoveToTargetPoint(comQueuePq.at(common::kNumberLine).tfs.at(cn.guideParam));
        cn.dirPos = DeskFacing();
    });
    return cn;
}

// Both partners come through here, but only the leader goes on and takes the places for both. That
// relies on the two having been linked before they arrive.
void CustomerMgr::GuideNCEnterEnd(CustomerNor& cn) {
    if (cn.guideParam != kLeader) return;
    ShowOver(cn.node, BBType::TakeMealWait, kSecondsAtDesk);
    cn.After(kSecondsAtDesk, [this, &cn] {
        cn.TakePlace();
        cn.cp->TakePlace();
        // If the tutorial was skipped meanwhile, nobody else will call them in.
        if (GuideMgr::Instance().IsEndGuide()) GuideTackMealUnlock();
        EndStepAndLetGo();
    });
}

// Sends the waiting couple in from the desk. The follower sets off 0.3 seconds after the leader,
// so they don't walk on top of each other.
void CustomerMgr::GuideTackMealUnlock() {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::Enter)) {
        if (!cn->isGuide) continue;
        UICommonUtil::SetMaskShow(false);
        const bool isLeader = cn->guideParam != kFollower;
        if (isLeader) Events().TriggerEvent(EventKey::CameraFollow, cn->node);
        cn->After(isLeader ? kLeaderSetsOff : kFollowerSetsOff, [this, cn, isLeader] {
            // From here they count as ordinary arrivals from the street and no longer as
            // GuideArriving.
            cn->lineIndex = EnterLine::FromStreet;
            if (!isLeader) cn->MoveToTargetPoint(comQueuePq.at(common::kNumberLine).tfs.at(1));
            cn->MoveToTargetPoint(nCEnter.at(entry::guidelimit));
            // Left to the leader alone, so that the couples who follow are ordered once and not
            // twice.
            if (isLeader) GuideRangeCus();
        });
    }
}

// Hands over to CreateCN: its next call finds guideCreateCusNum at 3 and sends the first of those
// couples, unless a forced head count or boosted couples come first.
void CustomerMgr::GuideRangeCus() {
    Shared().createNcTime = 1;
    guideCreateCusNum = kPairsThatFollow;
}

// Whichever of the two sits down first: they freeze the game, so the tutorial must go on from there.
void CustomerMgr::GuideCnLeave(CustomerNor& cn) {
    if (!cn.isGuide || cn.HasTag(CpTag::GuideSeated)) return;
    cn.SetLocalCpTag(CpTag::GuideSeated, 1);
    EndStepAndLetGo();
}

// True means that the game has been frozen on this customer. It happens only for a tutorial
// customer during the last opening step.
bool CustomerMgr::PauseForTutorial(CustomerNor& cn) {
    GuideMgr& guide = GuideMgr::Instance();
    if (!cn.isGuide || !guide.isGuideIng || guide.curGuideId != GuideMgr::kLastOpeningGuide) return false;
    // Only the tutorial's close would lift the freeze.
    if (guide.IsEndGuide()) return false;
    // The partner is stopped as well and put into the Breath_meal pose, so that they don't walk on
    // during the freeze.
    if (cn.cp) {
        cn.cp->StopState();
        cn.cp->SetRoalStatus(NormalRoleStatus::Breath_meal);
    }
    guide.gameIsStop = true;
    // Tells the guide which customer the game stopped on.
    guide.param1 = cn.Id();
    return true;
}

}  // namespace customers
