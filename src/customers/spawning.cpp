// Who comes in from the street, and when.
#include "config/app_const.h"
#include "config/fixed_constants.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "customers/roll.h"
#include "customers/routes/route_ids.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "engine/core/random.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace customers {

using namespace config;
using devtools::Switches;

namespace {

// Passed as guideParam, it makes LoadCus add cnGuideTag1, which NCEnter reads to send the customer
// from the door straight to reception.
constexpr int kTutorialPair = 1;

RowPtr<CreateCusRules_Property> Rules() {
    return CreateCusRules_DataBase::GetPropertyByID(1);
}

// The upper bound is left out: a range of 5 and 8 gives 5, 6 or 7. Grades outside 1 to 3 have no
// range of their own and wait 10.
int SecondsLate(int grade) {
    constexpr int kWithoutRule = 10;
    if (grade < 1 || grade > 3) return kWithoutRule;
    const Ints& range = grade == 1 ? Rules()->DelayTime1 : grade == 2 ? Rules()->DelayTime2 : Rules()->DelayTime3;
    return Random::HalfOpen(range[0], range[1]);
}

}  // namespace

// Each call takes one off the countdown, and the call that brings it below 1 acts. The sources are
// tried in order of priority: a forced head count, boosted couples, tutorial couples, a burst, and
// then the ordinary flow once the tutorial is over. The branches set the next countdown before
// they call NCCreateCus, because it or LoadCus may replace it with a short retry.
void CustomerMgr::CreateCN() {
    int& countdown = Shared().createNcTime;
    if (--countdown >= 1) return;

    if (Shared().faseCreateNum != -1) {
        // At the cap the countdown isn't reset, so it stays below 1 and the count is checked again
        // on every call.
        if (GetNCNum() >= Shared().faseCreateNum) return;
        countdown = 1;
        NCCreateCus(false, kAnyGrade, kUnset);
    } else if (fCNum > 0) {
        --fCNum;
        countdown = Random::Closed(4, 7);
        NCCreateCus(true, kAnyGrade, kUnset);
    } else if (guideCreateCusNum > 0) {
        LogInfo(fmt::format("引导产生顾客的数量 {} {}", guideCreateCusNum, 0));
        // Starting from 3, the first couple leaves 2 and the next comes after 3; the couples after
        // that are followed by a wait of 5.
        countdown = --guideCreateCusNum == 2 ? 3 : 5;
        NCCreateCus(false, kAnyGrade, kTutorialPair);
    } else if (hightLevelCusTab > 0) {
        RunBurst();
    } else if (!screens::GuideMgr::Instance().IsEndGuide()) {
        countdown = 5;
    } else {
        countdown = CustomerLogic::GetCreateCnTime();
        if (CustomerLogic::GetCnflowNum() > 0) NCCreateCus(false, kAnyGrade, kUnset);
    }
}

// A pair every second, for as long as there is somewhere for them to wait.
void CustomerMgr::RunBurst() {
    int& countdown = Shared().createNcTime;
    --hightLevelCusTab;
    if (hightLevelCusNum >= 1) {
        --hightLevelCusNum;
        ++totalCreateLevelCusNum;
        countdown = 1;
        const bool isGrand = Switches().MagicBuff || Roll(AppConst().comIntParam3[6]);
        return NCCreateCus(false, isGrand ? kHighGrade : kAnyGrade, kUnset);
    }
    // The batch is used up, so it is worked out again from the room left: 6 empty places less 4
    // couples already counted gives 2 more. The countdown is left alone in that case, so the next
    // call sends the first of them.
    hightLevelCusNum = GetCtOutEmptyNum() - totalCreateLevelCusNum;
    if (hightLevelCusNum <= 0) countdown = 20;
    if (hightLevelCusTab > 0) return;
    totalCreateLevelCusNum = 0;
    countdown = 10;
}

void CustomerMgr::NCCreateCus(bool isBufferTag, int clientGrade, int guideParam) {
    // The flag is up while SpawnPartner waits to bring in a second partner. Another couple must
    // not start in between, so the countdown is set to try again shortly.
    if (isCanCreateCusIng) {
        Shared().createNcTime = 2;
        return;
    }
    const int point = Switches().cusLineTag ? 0 : Random::HalfOpen(0, static_cast<int>(bornPos.size()));
    const auto [firstKind, secondKind] = CustomerLogic::GetCpCusIndexs(CustomerLogic::unlockNewCNs(), clientGrade);
    if (!firstKind || !secondKind) return;
    const Handle<CustomerNor> first = LoadCus(firstKind, point, guideParam);
    if (!first) return;

    const bool isLate = Roll(Rules()->SingleCusRatio) || Switches().SingleCusTag;
    // Boosted couples and those of the tutorial always come together; only ordinary ones may be
    // split.
    if (isLate && !isBufferTag && screens::GuideMgr::Instance().IsEndGuide()) {
        SpawnLatePartner(*first, secondKind, point);
    } else {
        Run(SpawnPartner(first, secondKind, point, isBufferTag, guideParam));
    }
}

// The parameters are taken by value because the routine goes on after its caller has returned, and
// references could be gone by then.
Routine CustomerMgr::SpawnPartner(Handle<CustomerNor> first, CustomerModelPtr cm, int point, bool isBufferTag,
                                  int guideParam) {
    isCanCreateCusIng = true;
    co_await Seconds(APPConst::createCouplesMinTime);
    // Lowered before the second customer is loaded, so that a failed load can't leave spawning
    // blocked.
    isCanCreateCusIng = false;
    const Handle<CustomerNor> second = LoadCus(cm, point, guideParam);
    if (!second) co_return;
    first->Link(*second);
    if (!isBufferTag) co_return;
    first->SetLocalCpTag(CpTag::Boosted, 1);
    for (const Handle<CustomerNor> cn : {first, second}) ShowOver(cn->node, BBType::CoupleTag);
}

// The partner is loaded and linked at once but held still, so the first already counts as half of
// a couple. After the delay for the partner's grade, GoUpState sets them going.
void CustomerMgr::SpawnLatePartner(CustomerNor& first, CustomerModelPtr cm, int point) {
    CustomerNor& late = *LoadCus(cm, point, kUnset);
    first.Link(late);
    first.isSingleCus = late.isSingleCus = true;
    late.StopState();
    late.After(SecondsLate(cm->ClientGrade()), [&late] { late.GoUpState(); });
}

// With the ckAreaId area locked nobody is made and the countdown becomes 3. Otherwise param2
// carries the spawn point to NCEnter, so it has to be set before that call.
Handle<CustomerNor> CustomerMgr::LoadCus(CustomerModelPtr cm, int param, int guideParam) {
    if (!economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(APPConst::ckAreaId)) {
        Shared().createNcTime = 3;
        return {};
    }
    CustomerNor& cn = TakeFromPool(std::move(cm), false);
    cn.param2 = param;
    cn.node->SetPosition(bornPos.at(param)->Position());
    if (guideParam == kTutorialPair) cn.AddComParam(APPConst::cnGuideTag1);
    NCEnter(cn);
    return cn;
}

void CustomerMgr::NCEnter(CustomerNor& cn) {
    cn.curState = NCSuatus::Enter;
    cn.lineIndex = EnterLine::FromStreet;
    // Read and cleared in one step, because later parts of the visit use param2 for other things.
    const int spawnPoint = std::exchange(cn.param2, kUnset);
    if (cn.IsConParam(APPConst::cnGuideTag1)) {
        cn.PlaceAt(nCEnter.at(entry::kDoor));
        return cn.MoveToTargetPoint(nCEnter.at(entry::kReception));
    }
    // Walks the points from the spawn point up to and including the door, so one who spawns at
    // point 1 skips point 0.
    for (int i = spawnPoint; i <= entry::kDoor; ++i) cn.MoveToTargetPoint(nCEnter.at(i));
}

// A countdown of 1 lets the very next CreateCN call act. Zero seconds switches the burst off and
// leaves the countdown as it was.
void CustomerMgr::FastCreateCnInTimeEvent(int seconds) {
    hightLevelCusTab = seconds;
    if (seconds > 0) Shared().createNcTime = 1;
}

void CustomerMgr::FastCreateCusBuffEvent(int pairs) {
    Shared().createNcTime = 0;
    fCNum = pairs;
}

// The first call brings 2 down to 1 and returns, and the second acts.
void CustomerMgr::ClearLocadCusCd() {
    Shared().createNcTime = 2;
}

}  // namespace customers
