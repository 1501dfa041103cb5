// The tray lines. A pair joins the shortest; the first waits for both trays and then calls the second up.
#include "config/fixed_constants.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

// Leads pairs through the tray lines and on to the toilets or the stalls. NCTackMead gives the
// first of a pair a line and stores it in shared tags, from which the second takes the same line.
// eStallQueue counts pairs while queueIndex counts people, so one pair takes up two places.
// NCTakeMealEnd serves the first, calls the second to the head, and releases the pair's place in
// the count after the second. Everyone behind then moves up by two.
constexpr int kTrayLines = 4;
constexpr int kMostPairsInLine = 3;
/// Whoever arrives to stand further back than this gives up.
constexpr int kLastBearablePlace = 3;
constexpr int kFirstLineApproach = 4;

// The stored place can be out of date if the partner has moved up since. With 5 stored and the
// partner now at 2, the answer is 3, directly behind them.
int PlaceBehindPartner(const CustomerNor& cn) {
    const int kept = cn.GetLocalCpTagValue(CpTag::TakeMealPlace);
    if (!cn.cp || cn.cp->curState != NCSuatus::TakeMeal) return kept;
    // A partner who is being served has no place number, but still stands at the head.
    const int behind = std::max(cn.cp->queueIndex, 0) + 1;
    if (kept > behind) LogWarning("解决cp排队相隔过远问题");
    return std::min(kept, behind);
}

}  // namespace

void CustomerMgr::NCTackMead(CustomerNor& cn, bool isModel) {
    cn.curState = NCSuatus::TakeMeal;
    if (cn.HasTag(CpTag::TakeMealLine)) {
        cn.queueIndex = PlaceBehindPartner(cn);
    } else {
        const Team team =
            GetMulTeamQueInfos(kTakeMealLines, kTrayLines, BuildMgr::GetCommboBuildNumById(APPConst::tmId, 1), 1);
        const bool hasRoom = team.count < kMostPairsInLine;
        // The line is counted once for the pair, by whoever arrives first; the second finds the
        // tag and skips this branch.
        if (hasRoom) ++eStallQueue[kTakeMealLines].at(team.index);
        // One pair ahead means places 0 and 1 are taken, so this customer gets 2 and the partner's
        // stored place is 3.
        cn.queueIndex = 2 * team.count;
        cn.SetLocalCpTag(CpTag::TakeMealLine, hasRoom ? team.index : kNoRoom);
        cn.SetCpTag(CpTag::TakeMealPlace, cn.queueIndex + 1);
    }

    cn.lineIndex = cn.GetLocalCpTagValue(CpTag::TakeMealLine);
    // This must come before the point tables are indexed, as kNoRoom is not a line. The second of
    // the pair reads the same value from the tag and leaves too.
    if (cn.lineIndex == kNoRoom) {
        Say(cn, moment::kTrayLineFull);
        return ChurnCn(cn, Refusal::StillWalking);
    }
    cn.isEnterStatus = false;
    cn.dirPos = takeMealDirTf.at(cn.lineIndex)->Position();
    if (isModel) return cn.PlaceAt(nCTakeMeal.at(cn.lineIndex).tfs.at(cn.queueIndex));

    const Points& ways = comQueuePq.at(common::kBuffet).tfs;
    cn.MoveToTargetPoint(ways.at(buffet::kJunction));
    cn.MoveToTargetPoint(cn.lineIndex == 0 ? nCTakeMeal.at(0).tfs.at(kFirstLineApproach)
                                           : ways.at(buffet::kApproaches.at(cn.lineIndex)));
    WalkToTakeMealPlace(cn);
    // A third pair is let in but gets places 4 and 5, beyond the last bearable one. The test is
    // made again on arrival, since the line may have moved during the walk.
    if (cn.queueIndex > kLastBearablePlace) cn.OnceArrived([this](CustomerNor& last) { GiveUpLongTakeMealLine(last); });
}

void CustomerMgr::WalkToTakeMealPlace(CustomerNor& cn) {
    // The two front places are reached by way of the line's entry point; those further back are
    // walked to directly.
    if (cn.queueIndex <= 1) cn.MoveToTargetPoint(comQueuePq.at(common::kTrayLineEntries).tfs.at(cn.lineIndex));
    cn.MoveToTargetPoint(nCTakeMeal.at(cn.lineIndex).tfs.at(cn.queueIndex));
}

// The two of a pair give up one after the other. The first goes if the place is still too far back
// and leaves the pair counted. The second follows even if the line has moved up, and takes the
// pair off the count.
void CustomerMgr::GiveUpLongTakeMealLine(CustomerNor& cn) {
    const bool hasPartnerGivenUp = !cn.cp || cn.cp->IsConParam(APPConst::leaveTag);
    if (cn.curState != NCSuatus::TakeMeal || (cn.queueIndex <= kLastBearablePlace && !hasPartnerGivenUp)) return;

    const int line = cn.lineIndex;
    cn.AddComParam(APPConst::leaveTag);
    // Clearing the state takes the customer out of the TakeMeal group, so later moves of the line
    // pass them by.
    cn.curState = NCSuatus::Null;
    const Vec3 wayOut = comQueuePq.at(common::kTrayLineExits).tfs.at(line)->Position();
    cn.MoveToTargetPoint(wayOut);
    Say(cn, moment::kTrayLineFull);
    ChurnCn(cn, wayOut);
    if (!hasPartnerGivenUp) return;
    --eStallQueue[kTakeMealLines].at(line);
    // A pair may have joined between the two giving up, and would wait behind nobody.
    TackMeadNewGj(line, cn.queueIndex | 1);
}

void CustomerMgr::NCTackMeadCQueueEnd(CustomerNor& cn) {
    if (cn.queueIndex == 0) NCTackMead(cn, false);
}

Routine CustomerMgr::NCTakeMealEnd(CustomerNor& cn) {
    cn.RemoveCurHandle();
    cn.StopWait();
    // Line and place are cleared before the wait so that TackMeadNewGj no longer matches a
    // customer being served. The line number is kept in a local because the rest of the routine
    // needs it.
    const int line = std::exchange(cn.lineIndex, kBeingServed);
    cn.queueIndex = kUnset;

    // The tag is set before the wait, so whoever of the pair is served next finds it and gets a
    // wait of 0, which shows no bar.
    const bool isFirst = !cn.HasTag(CpTag::TrayWaitDone);
    float wait = 0;
    if (isFirst) {
        const float servingTime = economy::Facilities().GetWCTime(APPConst::tmId, line, APPConst::ckAreaId);
        wait = cn.isGuide ? 1 : servingTime * cn.cm->tMAddTime();
        cn.SetCpTag(CpTag::TrayWaitDone, 1);
    }
    co_await WaitCnProgress(cn, wait);

    if (!cn.isGuide) cn.moveSpeed = cn.cm->moveSpeedRatio() * APPConst::cusMoveSpeed;
    const int mood = economy::Facilities().GetMoodValue({APPConst::tmId, line, APPConst::ckAreaId});
    cn.AddMoodValue(mood, false);
    if (isFirst) {
        cn.ShowMoodValueBar(mood);
        if (cn.cp) {
            cn.cp->AddMoodValue(mood, false);
            cn.cp->ShowMoodValueBar(mood);
        }
        co_await Seconds(APPConst::MVShowTime);
    }

    NCTrayMakeMeal(cn, line);
    // The first of a pair leaves the count alone, because the partner still has to be served in
    // this line. A customer without a partner falls through and frees the line at once.
    if (isFirst && cn.cp) co_return CallPartnerToTrays(cn, line);
    --eStallQueue[kTakeMealLines].at(line);
    TackMeadNewGj(line);
}

void CustomerMgr::CallPartnerToTrays(CustomerNor& cn, int line) {
    CustomerNor& partner = *cn.cp;
    // One who is still at the desk keeps the line, and will walk straight to its head.
    if (partner.curState != NCSuatus::TakeMeal) return partner.SetTag(CpTag::TakeMealPlace, 0);
    cn.SetLocalCpTag(CpTag::TakeMealLine, kUnset);
    partner.queueIndex = 0;
    partner.MoveToTargetPoint(nCTakeMeal.at(line).tfs.at(0));
}

// A pair leaves two places empty, so places 2 and 3 become 0 and 1. Customers at or in front of
// gap stay where they are.
void CustomerMgr::TackMeadNewGj(int lineIndex, int gap) {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::TakeMeal)) {
        if (cn->lineIndex != lineIndex || cn->queueIndex <= gap) continue;
        cn->queueIndex -= 2;
        WalkToTakeMealPlace(*cn);
    }
}

void CustomerMgr::NCTrayMakeMeal(CustomerNor& cn, int lineIndex) {
    cn.curState = NCSuatus::TrayMakeMeal;
    if (cn.isGuide) return cn.MoveToTargetPoint(comQueuePq.at(common::kTutorial).tfs, 2, false);
    const int way = buffet::kWaysToTrays.at(lineIndex);
    // A negative entry means that this line needs no point in between on the way to its trays.
    if (way >= 0) cn.MoveToTargetPoint(comQueuePq.at(common::kBuffet).tfs.at(way));
    cn.MoveToTargetPoint(nCTrayMakeMeal.at(lineIndex));
}

// The toilets come first only when the switch is on, no tutorial is running and the area is
// unlocked; otherwise the customer goes on to choose a stall.
void CustomerMgr::NCTrayMakeMealEnd(CustomerNor& cn) {
    const bool isSentToToilets = Shared().goWcTag && !screens::GuideMgr::Instance().isGuideIng &&
                                 economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(APPConst::wcAreaId);
    isSentToToilets ? EnterWC(cn, cn.Position(), false) : NCEnterBuyFood(cn, true, false);
}

}  // namespace customers
