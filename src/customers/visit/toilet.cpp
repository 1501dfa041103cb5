// The toilets: through the common line to a cubicle's own, into the cubicle, by the washbasin and out.
#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/catalogue/arrivals.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "screens/main/tutorial/guide_step.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

// Moves customers from the common line into the line of one cubicle, then inside, to a washbasin
// and out. queueDic counts the common line, eStallQueue the people waiting at each cubicle, and
// occupyDic the cubicles in use. lineIndex tells these stages apart, and the calls that move a
// line up select customers by it. A cubicle that comes free therefore sets off a chain: its own
// line moves, and then the head of the common line may take the space.
constexpr int kCubicles = 4, kCommonPlaces = 2;
constexpr int kDoorShut = 0, kDoorOpen = 1;
constexpr float kSecondsToOpenDoor = 0.5f, kSecondsToStepOut = 1;

void PlayDoorAni(int status, int doorIndex) {
    Events().TriggerEvent(EventKey::PlayDoorAni, std::array{status, doorIndex});
}

std::vector<int> BuiltCubicles() {
    return BuildMgr::GetCommboBuildNumById(APPConst::wcId, 1);
}

Routine FeelBetter(CustomerNor& cn, int mood) {
    cn.AddMoodValue(mood, false);
    cn.ShowMoodValueBar(mood);
    co_await Seconds(APPConst::MVShowTime);
}

void MaybePraise(CustomerNor& cn) {
    if (cn.moodValue >= kMoodForPraise) Say(cn, moment::kCleanToilets);
}

}  // namespace

// Both ways end at point 0 of the common line. The model case starts at the entry point, while the
// other walks across to it first.
void CustomerMgr::EnterWC(CustomerNor& cn, Vec3 targetPos, bool isModel) {
    cn.curState = NCSuatus::GoWC;
    cn.lineIndex = WcLine::ToQueue;
    const Vec3 entry = wCCommonQueue.at(1)->Position();
    isModel ? cn.node->SetPosition(entry) : WalkAcross(cn, targetPos, entry, Lane::Side);
    cn.MoveToTargetPoint(std::vector{entry, wCCommonQueue.at(0)->Position()});
    if (isTestQueue) LogInfo(fmt::format("isGoWc {} {}", cn.node->name, cn.queue.size()));
}

void CustomerMgr::WCCCmmonQueue(CustomerNor& cn) {
    const int cubicles = static_cast<int>(BuiltCubicles().size());
    // The number built is turned into an index, so 3 cubicles ask about entry 2. With none built
    // the first test fails and the index -1 is never used.
    const bool isBearable = cubicles > 0 && CustomerLogic::GetWCISCanQueue(cubicles - 1, GetMulTeamAllNum(kToilets));
    const int place = isBearable ? GetQueueIndex(kToilets, kCommonPlaces, true) : kUnset;
    if (place == kUnset) return TurnAwayFromToilets(cn);
    cn.lineIndex = WcLine::CommonQueue;
    cn.queueIndex = place;
    WCGeJjQueue(cn, false);
}

void CustomerMgr::WCGeJjQueue(CustomerNor& cn, bool isModel) {
    if (cn.queueIndex != 0) return;
    // The head leaves the common count before a cubicle is picked, so the count is already lower
    // if they are turned away below.
    if (!isModel) --queueDic[kToilets];

    const std::vector<int> built = BuiltCubicles();
    std::vector<int> empty = built;
    // A cubicle counts as empty when nobody is inside and nobody is in its line. With 0, 1 and 2
    // built, 0 in use and someone waiting at 1, the choice is left to 2. If none is empty, all the
    // built ones are considered.
    std::erase_if(empty,
                  [&](int c) { return IsOccupyByIndex(kToilets, c, kCubicles) || GetMulTeamQueNum(kToilets, c) > 0; });
    const auto [cubicle, place] = GetMulTeamQueInfos(kToilets, kCubicles, empty.empty() ? built : empty, 1);
    // The place must have a point to stand on; a line as long as its points turns the customer
    // away before anything is counted.
    if (cubicle >= std::ssize(wCMulQueuePQ) || place >= std::ssize(wCMulQueuePQ[cubicle].tfs)) {
        return TurnAwayFromToilets(cn);
    }

    ++eStallQueue[kToilets].at(cubicle);
    // The stage has to change before WCCCommonGS runs, or this customer would still be taken for
    // part of the common line. enterIndex keeps the cubicle for all the later steps.
    cn.lineIndex = WcLine::CubicleQueue;
    cn.queueIndex = place;
    cn.enterIndex = cubicle;
    const Vec3 point = wCMulQueuePQ[cubicle].tfs[place]->Position();
    if (isModel) cn.node->SetPosition(point);
    // The small last step turns them towards the door.
    cn.MoveToTargetPoint(std::vector{point, point - 0.1f * APPConst::RightDir});
    if (!isModel) WCCCommonGS(true);
}

// With true the others step up one place. With false the head alone is tried, and WCGeJjQueue
// brings up the rest once that head has moved on.
void CustomerMgr::WCCCommonGS(bool isAllGj) {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::GoWC)) {
        if (cn->curState != NCSuatus::GoWC || cn->lineIndex != WcLine::CommonQueue) continue;
        if (cn->queueIndex == 0) {
            WCGeJjQueue(*cn, false);
            if (!isAllGj) return;
        } else if (isAllGj) {
            cn->MoveToTargetPoint(wCCommonQueue.at(--cn->queueIndex));
        }
    }
}

// Works like WCCCommonGS but for a single cubicle: false offers the cubicle to the head, true
// closes the gap that head left behind.
void CustomerMgr::WCGeJjQueueGJ(int teamIndex, bool isAllGj) {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::GoWC)) {
        if (cn->lineIndex != WcLine::CubicleQueue || cn->enterIndex != teamIndex) continue;
        if (cn->queueIndex == 0) {
            GOTOXSJ(*cn, true);
            if (!isAllGj) return;
        } else if (isAllGj) {
            cn->MoveToTargetPoint(wCMulQueuePQ.at(teamIndex).tfs.at(--cn->queueIndex));
        }
    }
}

// Called again for a waiting head whenever the cubicle may have come free. If it is still in use
// nothing is taken, and a call with isGj false also starts the timer for the impatient emotion.
void CustomerMgr::GOTOXSJ(CustomerNor& cn, bool isGj) {
    const int cubicle = cn.enterIndex;
    if (IsOccupyByIndex(kToilets, cubicle, kCubicles)) {
        screens::GuideMgr& guide = screens::GuideMgr::Instance();
        if (guide.IsFullConditionsGuide()) guide.TriggerGuide(screens::Guide::kToilet);
        if (!isGj) WaitWcEmo(cn);
        return;
    }
    PlayDoorAni(kDoorOpen, cubicle);
    // The cubicle is marked as taken and the line shortened before anyone else is moved, so that
    // the calls below see the new state.
    occupyDic[kToilets].at(cubicle) = 1;
    --eStallQueue[kToilets].at(cubicle);
    cn.lineIndex = WcLine::IntoCubicle;
    cn.dirPos = wCIngTf.at(cubicle)->Position() + Vec3(0, 0, -10);
    cn.MoveToTargetPoint(wCIngTf[cubicle]);
    WCGeJjQueueGJ(cubicle, true);
    // The cubicle's line is now one shorter, which may leave room for the head of the common line.
    WCCCommonGS(false);
}

void CustomerMgr::WaitWcEmo(CustomerNor& cn) {
    if (cn.IsConParam(APPConst::cnWcWaitTag)) return;
    cn.After(AppConst().comIntParam6[5], [&cn] {
        // The tag is tested again after the delay, because WCEND or another timer may have set it
        // in the meantime.
        if (cn.IsConParam(APPConst::cnWcWaitTag)) return;
        ShowEmotion(cn, Emotion::Bursting);
        cn.AddComParam(APPConst::cnWcWaitTag);
    });
}

Routine CustomerMgr::WCEND(CustomerNor& cn, bool isModel) {
    const int door = cn.enterIndex;
    if (cn.IsConParam(APPConst::cnWcWaitTag)) TakeBack(cn.node, BBType::Emotion);
    // Setting the tag here, even if no emotion was shown, keeps a timer that is still running from
    // showing one later.
    cn.AddComParam(APPConst::cnWcWaitTag);
    cn.lineIndex = WcLine::Washbasin;
    PlayDoorAni(kDoorShut, door);

    const float seconds = economy::Facilities().GetWCTime(APPConst::wcId, door, APPConst::wcAreaId);
    co_await WaitCnProgress(cn, seconds * cn.cm->wCAddTime());
    co_await FeelBetter(cn, economy::BuildDataMgr::GetWcAdornMV(APPConst::wcId, door));
    if (!isModel) {
        PlayDoorAni(kDoorOpen, door);
        co_await Seconds(kSecondsToOpenDoor);
    }

    cn.targetBuildId = APPConst::wcId;
    // The cubicle is freed before the customer walks out, so a newcomer may take it during the
    // second that follows. That is why the door is judged afresh after the wait.
    FreeCell(kToilets, door);
    cn.MoveToTargetPoint(wCLinePQ.at(wc::kCubicleExits).tfs.at(door));
    if (const Handle<Node> basin = TakeWashbasin(cn)) {
        cn.MoveToTargetPoint(basin);
    } else {
        // No basin costs no mood, hence the 0; the customer goes straight to the way out.
        IsLeaveWc(cn, 0);
        MaybePraise(cn);
    }

    co_await Seconds(kSecondsToStepOut);
    // Somebody who came in that second is already walking through the door.
    const bool isWanted = GetMulTeamQueNum(kToilets, door) > 0 || IsOccupyByIndex(kToilets, door, kCubicles);
    if (!isWanted) PlayDoorAni(kDoorShut, door);
    // Offers the cubicle to the head of its line; the others are moved up from inside GOTOXSJ if
    // that head goes in.
    WCGeJjQueueGJ(door, false);
}

// An empty handle means that no washbasin is built or none is free, and the customer's stage is
// then left as it was. On success queueIndex becomes the basin number, which UserWashbasin needs
// to free it.
Handle<Node> CustomerMgr::TakeWashbasin(CustomerNor& cn) {
    const int level = BuildMgr::GetUserBuildLevelById(APPConst::xstId);
    const int place = level >= 1 ? GetOccupyDic(APPConst::xstId, wc::kBasins, true) : kUnset;
    if (place == kUnset) return {};
    const Handle<Node> point = wCxscQP.at(level - 1).tfs.at(place);
    cn.lineIndex = WcLine::Washbasin;
    cn.queueIndex = place;
    cn.dirPos = point->Position() + Vec3(10, 0, 10);
    return point;
}

Routine CustomerMgr::UserWashbasin(CustomerNor& cn) {
    const auto basin =
        economy::UIPanelComMgr::GetToilet(APPConst::xstId, -1, BuildMgr::GetUserBuildLevelById(APPConst::xstId));
    co_await WaitCnProgress(cn, basin->time);
    co_await FeelBetter(cn, Saturate<int>(basin->moodValue));

    // The basin is released before the customer is sent on, while queueIndex still holds its
    // number. The praise comes after a pause, when they are already on their way.
    FreeCell(APPConst::xstId, cn.queueIndex);
    cn.MoveToTargetPoint(wCLinePQ.at(wc::kWayOut).tfs);
    ReturnOrLeave(cn);
    co_await Seconds(APPConst::MVShowTime);
    MaybePraise(cn);
}

void CustomerMgr::TurnAwayFromToilets(CustomerNor& cn) {
    Say(cn, moment::kToiletsFull);
    IsLeaveWc(cn, AppConst().RMVParam[0]);
}

// Takes the customer out of the toilets rather than answering a question. Clearing the state keeps
// the line calls from moving them again, and what comes next is decided once they reach the way
// out.
void CustomerMgr::IsLeaveWc(CustomerNor& cn, int rmv) {
    cn.ReduceMoodValue(rmv, false);
    cn.MoveToTargetPoint(wCLinePQ.at(wc::kWayOut).tfs);
    cn.curState = NCSuatus::Null;
    cn.OnceArrived([this](CustomerNor& outside) { ReturnOrLeave(outside); });
}

}  // namespace customers
