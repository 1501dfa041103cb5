// Customers aren't saved, so a restaurant that has just loaded is filled with some who are part way through a visit.
#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/routes/route_ids.h"
#include "customers/visit/dining_areas.h"
#include "economy/builds/build_area_mgr.h"
#include "scene/helpers/local_common_util.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace customers {

using namespace config;
using economy::BuildMgr;
using scene::LocalCommonUtil::GetImitateNum;

namespace {

// CreateCN takes one off before it tests, so a countdown of 4 lets the fourth call bring in the
// first couple.
constexpr int kFirstArrivalSeconds = 4;
constexpr int kPairsAtDesk = 2;

int SomeOf(int furnitureId) {
    return GetImitateNum(static_cast<int>(BuildMgr::GetCanUseCom(furnitureId).size()));
}

bool IsOpen(int areaId) {
    return economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId);
}

}  // namespace

// Nothing is touched while the tutorial runs or before the tmId area is unlocked. The countdown is
// set ahead of the check on unlocked models, so arrivals from the street start on time even when
// there is no model to draw samples from.
void CustomerMgr::InitModelData() {
    if (!screens::GuideMgr::Instance().IsEndGuide() || !BuildMgr::IsUnlockAreadByBulidID(APPConst::tmId)) return;
    Shared().createNcTime = kFirstArrivalSeconds;
    if (CustomerLogic::unlockNewCNs().empty()) return;
    InitTackMember();
    InitCJQArea();
    InitTWArea();
    InitYCArea();
    InitWcAreaData();
}

// An empty postf puts the customer at the origin, which suits callers that place or seat them
// straight afterwards.
CustomerNor& CustomerMgr::LoadModelCus(CustomerModelPtr cm, Handle<Node> postf, bool isModel) {
    CustomerNor& cn = TakeFromPool(std::move(cm), false);
    cn.node->SetPosition(postf ? postf->Position() : Vec3(0));
    cn.isModel = isModel;
    return cn;
}

CustomerNor& CustomerMgr::LoadModelSingle(NCSuatus state) {
    CustomerNor& cn = LoadModelCus(CustomerLogic::GetCpCus(), {}, true);
    cn.curState = state;
    cn.TakePlace();
    return cn;
}

// Both models are drawn before anyone is taken from the pool, so a failed draw never leaves half a
// couple behind. The grade filters the draw rather than steering it: asked for grade 2, a couple
// graded 2 and 3 gives an empty list. Callers loop over the result, so an empty list just skips
// that turn. With kUnset any grades pass.
std::vector<CustomerNor*> CustomerMgr::LoadModelPair(int grade) {
    const auto [first, second] = CustomerLogic::GetCpCusIndexs(CustomerLogic::unlockNewCNs(), kAnyGrade);
    if (!first || !second) return {};
    if (grade != kUnset && (first->ClientGrade() != grade || second->ClientGrade() != grade)) return {};
    const std::vector pair{&LoadModelCus(first, {}, true), &LoadModelCus(second, {}, true)};
    pair[0]->Link(*pair[1]);
    return pair;
}

void CustomerMgr::InitTackMember() {
    if (!BuildMgr::IsHaveMoreSeat(2 * kPairsAtDesk)) return;
    const Points& line = comQueuePq.at(common::kNumberLine).tfs;
    // Counts the customers actually placed, not the turns, so a turn that yields no couple leaves
    // no gap in the line. Two full couples stand at points 0 to 3.
    int place = 0;
    for (int turn = 0; turn < kPairsAtDesk; ++turn) {
        for (CustomerNor* cn : LoadModelPair()) {
            cn->isModel = false;
            cn->node->SetPosition(line.at(place++)->Position());
            NCTakeNumQueue(*cn, kUnset);
        }
    }
}

void CustomerMgr::InitCJQArea() {
    const int lines = SomeOf(APPConst::tmId);
    if (!BuildMgr::IsHaveMoreSeat(2 * lines)) return;
    for (int turn = 0; turn < lines; ++turn) {
        for (CustomerNor* cn : LoadModelPair()) {
            cn->isModel = false;
            cn->TakePlace();
            NCTackMead(*cn, true);
        }
    }
}

// Fills each unlocked stall, counters first and then its queue: with 2 at the counters and 3
// queueing, i of 0 and 1 is AtCounter and 2 to 4 is InQueue.
void CustomerMgr::InitTWArea() {
    std::vector<CustomerNor*> shoppers;
    for (const economy::BuildRef& stall : BuildMgr::GetAllUnlockStall()) {
        const int atCounters = GetImitateNum(BuildMgr::GetCurTeamNumByStallId(stall->id));
        const int inQueue = GetImitateNum(BuildMgr::GetCurCanQueueNum(stall->id));
        for (int i = 0; i < atCounters + inQueue; ++i) {
            CustomerNor& cn = LoadModelCus(CustomerLogic::GetCpCus(), {}, false);
            cn.lineIndex = i < atCounters ? StallLine::AtCounter : StallLine::InQueue;
            cn.targetStallId = stall->id;
            // Stall positions count from 1 and posIndex from 0, so the stall at pos 1 gets index
            // 0.
            cn.posIndex = stall->pos - 1;
            cn.level = stall->level;
            cn.node->SetPosition(StallQueuePoints(cn).back()->Position());
            // Every second shopper is linked to the one before. The list runs across stalls, so a
            // couple may be split between two of them, and with an odd total the last shopper has
            // no partner.
            if (shoppers.size() % 2 == 1) cn.Link(*shoppers.back());
            shoppers.push_back(&cn);
        }
    }
    // Runs after all the linking, so that whoever has a partner already has them when buying
    // starts.
    for (CustomerNor* cn : shoppers) SetCnBuyFood(*cn);
}

// Fills the areas in a fixed order: hall, hall queue, second floor, terrace, bar. The first seat
// check that fails ends the method, so the areas after it stay empty.
void CustomerMgr::InitYCArea() {
    if (!InitTables(DiningLine::Hall, 1) || !BuildMgr::IsHaveMoreSeat(2)) return;
    for (CustomerNor* cn : LoadModelPair()) {
        cn->lineIndex = DiningLine::Hall;
        cn->SetLocalCpTag(CpTag::DiningLine, DiningLine::Hall);
        cn->TakePlace();
        NCDiningQueue(*cn, true);
    }

    LogInfo(fmt::format("座位个数：{}", BuildMgr::GetCanUseCom(APPConst::elSeatId).size()));
    if (!InitTables(DiningLine::SecondFloor, 2) || !InitTables(DiningLine::Terrace, 3)) return;

    if (!IsOpen(APPConst::btAreaId)) return;
    const int drinkers = SomeOf(APPConst::btSeatId);
    if (!BuildMgr::IsHaveMoreSeat(drinkers)) return;
    for (int i = 0; i < drinkers; ++i) {
        CustomerNor& cn = LoadModelSingle(NCSuatus::Dining);
        cn.lineIndex = DiningLine::Bar;
        cn.AddComParam(APPConst::isGoBt);
        InitGoOtherArea(cn);
    }
}

// False means only that there weren't seats enough for every table, at two a table: 3 tables need
// 6. A turn that drew no couple leaves its table empty and the result is still true. The hall
// seats people through NCDiningFun, where kUnset keeps its check for a missing partner, and the
// other lines go through InitGoOtherArea.
bool CustomerMgr::InitTables(int line, int grade) {
    const int tables = SomeOf(FurnitureOf(line));
    if (!BuildMgr::IsHaveMoreSeat(2 * tables)) return false;
    for (int turn = 0; turn < tables; ++turn) {
        for (CustomerNor* cn : LoadModelPair(grade)) {
            cn->lineIndex = line;
            cn->SetLocalCpTag(CpTag::DiningLine, line);
            cn->TakePlace();
            line == DiningLine::Hall ? void(NCDiningFun(*cn, kUnset, true)) : InitGoOtherArea(*cn);
        }
    }
    return true;
}

void CustomerMgr::InitWcAreaData() {
    if (!IsOpen(APPConst::wcAreaId)) return;

    const int washing = BuildMgr::GetUserBuildLevelById(APPConst::xstId) > 0 ? GetImitateNum(wc::kBasins) : 0;
    if (!BuildMgr::IsHaveMoreSeat(washing)) return;
    for (int i = 0; i < washing; ++i) {
        CustomerNor& cn = LoadModelSingle(NCSuatus::GoWC);
        const Handle<Node> basin = TakeWashbasin(cn);
        cn.PlaceAt(basin ? basin : wCLinePQ.at(wc::kWayOut).tfs.at(0));
        // With no basin to be had, they stand at the way out instead and are sent on from there.
        if (!basin) IsLeaveWc(cn, 0);
    }

    const int inCubicles = SomeOf(APPConst::wcId);
    if (!BuildMgr::IsHaveMoreSeat(inCubicles)) return;
    for (int i = 0; i < inCubicles; ++i) {
        CustomerNor& cn = LoadModelSingle(NCSuatus::GoWC);
        cn.queueIndex = 0;
        WCGeJjQueue(cn, true);
    }

    // The size becomes an int before 1 is taken off, so an empty list gives -1 and not a huge
    // unsigned number.
    const int arriving = GetImitateNum(static_cast<int>(wCCommonQueue.size()) - 1);
    if (!BuildMgr::IsHaveMoreSeat(arriving)) return;
    for (int i = 0; i < arriving; ++i) EnterWC(LoadModelSingle(NCSuatus::GoWC), Vec3(0), true);
}

}  // namespace customers
