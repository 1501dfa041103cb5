// The vending machine and its two short lines, on the way from the stalls to a table.
#include "config/app_const.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "customers/roll.h"
#include "customers/routes/route_ids.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

// Sends some customers past the vending machine before LeaveCole takes over. GOCola decides who
// goes, SelectCola joins the shorter of two lines, and BuyColeIng serves whoever stands at place
// 0. queueCnDic holds the waiting customers themselves, so the length of a line is the next free
// place in it. A buyer must be removed from the line before GSCole moves up the rest.
constexpr int kMachine = APPConst::kejId;
constexpr float kSecondsAtEmptyMachine = 1, kSecondsAfterPaying = 0.3f;

// Without a machine the answer is no, even with the debug switch on. Otherwise that switch
// overrides both the roll and the tag that stops a second visit by the same pair.
bool WantsDrink(const CustomerNor& cn) {
    if (BuildMgr::GetUserBuildLevelById(kMachine) <= 0) return false;
    return devtools::Switches().GoColaTag || (Roll(AppConst().StallParam[0]) && !cn.HasTag(CpTag::PartnerVends));
}

}  // namespace

void CustomerMgr::GOCola(CustomerNor& cn) {
    cn.curState = NCSuatus::Other;
    cn.SetRoalStatus(NormalRoleStatus::Move_meal);
    if (!WantsDrink(cn)) return LeaveCole(cn, false);

    // Set before the walk begins, so the partner is already ruled out while this customer is on
    // the way.
    cn.SetCpTag(CpTag::PartnerVends, 1);
    const Vec3 approach = comQueuePq.at(common::kVendingApproach).tfs.at(0)->Position();
    WalkAcross(cn, approach, Lane::Middle);
    cn.MoveToTargetPoint(approach);
    cn.OnceArrived([this](CustomerNor& thirsty) { SelectCola(thirsty); });
}

// The line is chosen on reaching the machine, since the lengths may change during the walk. With 2
// points in a line and 2 people in it, the customer moves on without a drink.
void CustomerMgr::SelectCola(CustomerNor& cn) {
    const Team line = GetQueueCnData(kMachine);
    if (line.count >= std::ssize(comQueuePq.at(common::kVendingLines + line.index).tfs)) return LeaveCole(cn, false);
    cn.lineIndex = line.index;
    cn.queueIndex = line.count;
    AddQueueCnData(kMachine, line.index, cn);
    WalkToColaPlace(cn, NormalRoleStatus::Move_meal);
}

void CustomerMgr::WalkToColaPlace(CustomerNor& cn, NormalRoleStatus walk) {
    cn.MoveToTargetPoint(comQueuePq.at(common::kVendingLines + cn.lineIndex).tfs.at(cn.queueIndex));
    cn.SetRoalStatus(walk);
    cn.OnceArrived([this](CustomerNor& waiting) {
        waiting.dirPos = stallDirTf.at(BuildMgr::GetStallIndexById(kMachine))->Position();
        waiting.SetTurnByDir();
        waiting.SetRoalStatus(NormalRoleStatus::Breath_meal);
        // The place is read on arrival, so somebody who was moved up to 0 starts to buy and the
        // others go on waiting.
        if (waiting.queueIndex == 0) waiting.Run(BuyColeIng(waiting));
    });
}

Routine CustomerMgr::BuyColeIng(CustomerNor& cn) {
    cn.AddComParam(APPConst::KljTag);
    if (economy::Facilities().BuyColaItem(cn.cm->LikeGoodsId()) == economy::UIPanelComMgr::kBoughtNothing) {
        // This wait is not shortened by the speed-up ratio, unlike the one for a drink that was
        // bought, and no money effect follows it.
        co_await WaitCnComProgress(cn, kSecondsAtEmptyMachine);
        Say(cn, moment::kMachineEmpty, {BuildMgr::GetBuildInital_Property(kMachine)->BuildComName});
    } else {
        co_await WaitCnProgress(cn, AppConst().StallParam[1]);
        FlyMoneyEff(cn);
        co_await Seconds(kSecondsAfterPaying);
    }

    // Taking the buyer out first keeps GSCole from lowering their place to -1 and sending them
    // back to the line.
    RemoveQueueCnData(kMachine, cn.lineIndex, cn);
    cn.MoveToTargetPoint(comQueuePq.at(common::kVendingExits + cn.lineIndex).tfs);
    cn.SetRoalStatus(NormalRoleStatus::Move_meal);
    cn.OnceArrived([this](CustomerNor& done) { LeaveCole(done, false); });
    GSCole(cn.lineIndex);
}

// Place 1 becomes 0 and the customer walks there; the arrival step in WalkToColaPlace then starts
// the next purchase.
void CustomerMgr::GSCole(int lineIndex) {
    for (const Handle<CustomerNor> cn : queueCnDic[kMachine].at(lineIndex)) {
        --cn->queueIndex;
        WalkToColaPlace(*cn, NormalRoleStatus::Move_panzi);
    }
}

CustomerMgr::Team CustomerMgr::GetQueueCnData(int id) {
    const auto& lines = queueCnDic[id];
    const int shorter = lines[1].size() < lines[0].size() ? 1 : 0;
    return {shorter, static_cast<int>(lines[shorter].size())};
}

void CustomerMgr::AddQueueCnData(int id, int teamIndex, CustomerNor& cn) {
    auto& line = queueCnDic[id].at(teamIndex);
    // A customer already in the line is not added twice, which would count them as two people and
    // lower their place twice at the next move.
    if (std::ranges::count(line, Handle<CustomerNor>(cn)) == 0) line.push_back(cn);
}

void CustomerMgr::RemoveQueueCnData(int id, int teamIndex, CustomerNor& cn) {
    std::erase(queueCnDic[id].at(teamIndex), Handle<CustomerNor>(cn));
}

}  // namespace customers
