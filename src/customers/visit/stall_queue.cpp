// Choosing a stall, queuing at it, and stepping up to one of its counters.
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "economy/builds/build_mgr.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

// Takes a customer from choosing a stall to standing at one of its counters. NCEnterBuyFood picks
// a target and starts the walk, NCBuyFoodQueue gives out a place in the line, and NCBuyFoodGetFood
// moves the head of that line to a free counter. lineIndex records the stage and decides who is
// moved when the line shifts, so it has to change before the others are called up. queueDic holds
// the length of the line by stall id, and queueIndex means a queue place first and a counter
// number later.
constexpr int kQueueFull = -1, kNoQueue = -2;
constexpr int kTutorialStallPoint = 2;

// Stall id, position index and build level are set together because the point tables are indexed
// by the last two; changing the id alone would leave the customer using another stall's points.
void Target(CustomerNor& cn, int stallId) {
    cn.targetStallId = stallId;
    cn.posIndex = CustomerLogic::GetStallIndexById(stallId);
    cn.level = BuildMgr::GetUserBuildLevelById(stallId);
}

}  // namespace

// Levels count from 1 and the table from 0, so level 1 reads entry 0. The level must be at least 1
// here; NCEnterBuyFood tests for that before it asks for the points.
const Points& CustomerMgr::StallQueuePoints(const CustomerNor& cn) const {
    return nCStallTf.at(cn.level - 1).sqs.at(cn.posIndex).tfs;
}

// The second id comes back without a check against the visited list, and may be unset, so the
// caller still has to test the result.
int CustomerMgr::GetLikeStasId(int id1, int id2, const std::vector<int>& haveBeenStall) {
    return id1 > 0 && std::ranges::count(haveBeenStall, id1) == 0 ? id1 : id2;
}

// A favourite first; otherwise one stall at random, and no second try.
int CustomerMgr::ChooseStall(CustomerNor& cn) {
    int liked = GetLikeStasId(cn.cm->BindStall(), cn.cm->BindStall2(), cn.haveBeenStalls);
    // GiveUpStall leaves this tag when a favourite had no room. It is used up here, so the
    // favourite is passed over for one choice and can be picked again at the next.
    if (cn.IsConParam(APPConst::nGlikeStallTag)) {
        cn.RemoveComParam(APPConst::nGlikeStallTag);
        liked = kUnset;
    } else if (!BuildMgr::ISNoToSpeStall(liked)) {
        LogWarning("不能直接去吧台 或者是可乐机 " + cn.node->name);
        liked = kUnset;
    }
    if (liked > 0 && cn.IsCanGTTargetStall(liked)) return liked;
    const std::vector<int> shuffled = BuildMgr::GetRangUnlockStall();
    return !shuffled.empty() && cn.IsCanGTTargetStall(shuffled.front()) ? shuffled.front() : kUnset;
}

// With isCal false the target set earlier is kept and no new stall is chosen. isModel puts the
// customer at the joining point instead of leaving them to walk the whole way.
void CustomerMgr::NCEnterBuyFood(CustomerNor& cn, bool isCal, bool isModel) {
    cn.curState = NCSuatus::BuyFood;
    cn.lineIndex = StallLine::ToStall;
    if (isCal) {
        const int stall = ChooseStall(cn);
        if (stall == kUnset) return EndShoppingEarly(cn);
        Target(cn, stall);
    }
    if (cn.level < 1) {
        LogWarning("找不到可以排队的摊位");
        return NCHangOut(cn);
    }

    const Points& queue = StallQueuePoints(cn);
    // The customer heads for the back of the line: with 5 queue points this is index 4. The real
    // place is worked out later, in NCBuyFoodQueue.
    cn.queueIndex = static_cast<int>(queue.size()) - 1;
    const Handle<Node> joinPoint = queue.at(cn.queueIndex);
    if (isModel) cn.node->SetPosition(joinPoint->Position());
    if (cn.isGuide) return cn.MoveToTargetPoint(comQueuePq.at(common::kTutorial).tfs.at(kTutorialStallPoint));
    WalkAcross(cn, joinPoint->Position(), Lane::Side);
}

void CustomerMgr::EndShoppingEarly(CustomerNor& cn) {
    if (cn.moodValue < 1) return NCHangOut(cn);
    // targetStallId is still the stall tried last, since a failed choice never reaches Target.
    // Mood is lost only when that stall is one the customer likes.
    const int loss = cn.IsLikeStallById(cn.targetStallId) ? cn.cm->CostMoodValue() : 0;
    if (loss == 0) return BuyFoodEnd(cn);

    // They may still be walking from their table, and must not join a queue when they stop.
    cn.lineIndex = StallLine::Done;
    cn.ReduceMoodValue(loss, false);
    cn.ShowMoodValueBar(-loss, [this](CustomerNor& sulking) {
        // The stage is put back once the mood bar has been shown, before the customer is sent on.
        sulking.lineIndex = StallLine::ToStall;
        sulking.moodValue == 0 ? NCHangOut(sulking) : BuyFoodEnd(sulking);
    });
}

// A customer who already holds a seat goes through NCChurnHandle; one without a seat loses the
// full mood value instead.
void CustomerMgr::NCHangOut(CustomerNor& cn) {
    if (cn.IsConParam(APPConst::isHaveSeatTag)) return NCChurnHandle(cn);
    cn.ReduceMoodValue(APPConst::CusMaxMoodValue, true);
}

void CustomerMgr::NCBuyFoodQueue(CustomerNor& cn, bool isModel) {
    cn.curState = NCSuatus::BuyFood;
    cn.lineIndex = StallLine::InQueue;
    const int place = GetCanQueueIndex(cn, kUnset);
    if (place == kQueueFull) return GiveUpStall(cn, false);
    // A stall with no queue length at all sends the customer straight to a counter. Passing true
    // tells NCBuyFoodGetFood that there is no line to shorten or move up.
    if (place == kNoQueue) return NCBuyFoodGetFood(cn, true, false);

    cn.queueIndex = place;
    cn.dirPos = stallDirTf.at(cn.posIndex)->Position();
    const Handle<Node> point = StallQueuePoints(cn).at(place);
    if (isModel) {
        cn.PlaceAt(point);
    } else if (!cn.isGuide || place != 0) {
        cn.MoveToTargetPoint(point);
    }
    queueDic[cn.targetStallId] = place + 1;
    if (place == 0) NCBuyFoodGetFood(cn, false, false);
}

int CustomerMgr::GetCanQueueIndex(CustomerNor& cn, int stallId) {
    // Targeting again, even for the same stall, reads its build level afresh before the points are
    // looked up.
    Target(cn, stallId == kUnset ? cn.targetStallId : stallId);
    const int points = static_cast<int>(StallQueuePoints(cn).size());
    int length = cn.IsBoundForBar() ? points : BuildMgr::GetCurCanQueueNum(cn.targetStallId);
    // The tutorial's pair must both get something at the first stall.
    if (cn.targetStallId == APPConst::kcId) length = std::max(length, 1);
    // The line can't be longer than the points laid out for it: an allowance of 8 with 5 points
    // gives 5. An allowance of 0 becomes kNoQueue, which is a different answer from a full line.
    length = std::min(length, points);
    return length == 0 ? kNoQueue : GetQueueIndex(cn.targetStallId, length, false);
}

void CustomerMgr::NCBuyFoodGetFood(CustomerNor& cn, bool isNoHaveQueue, bool isModel) {
    cn.curState = NCSuatus::BuyFood;
    cn.lineIndex = StallLine::InQueue;
    // Someone who came through the line may step up only from place 0; the rest stay where they
    // are.
    if (!isNoHaveQueue && cn.queueIndex != 0) return;

    const int stall = cn.targetStallId;
    const Points& counters = nCStallGetFoodPos.at(cn.level - 1).sqs.at(cn.posIndex).tfs;
    int open = BuildMgr::GetCurTeamNumByStallId(stall);
    // A stall may have more counters open than there are points to stand on. The number is cut to
    // the points, so that the counter index below stays inside the list.
    if (open > std::ssize(counters)) {
        LogError(fmt::format("购买食物的点的数量超过配置的人数{}  > {}", open, counters.size()));
        open = static_cast<int>(counters.size());
    }
    const int counter = GetOccupyDic(stall, open, true);
    if (counter == kUnset) {
        // Without a line there is nowhere to wait, so the stall is given up. The head of a line
        // stays put and turns to face the stall on arrival.
        if (isNoHaveQueue) return GiveUpStall(cn, isModel);
        return cn.OnceArrived([](CustomerNor& head) { head.SetTurnByDir(); });
    }

    // The stage changes before the line is called up, so BuyFoodQuequeGJ skips this customer. From
    // here queueIndex is the counter number.
    cn.lineIndex = StallLine::AtCounter;
    cn.queueIndex = counter;
    cn.dirPos = stallDirTf.at(cn.posIndex)->Position();
    if (!isNoHaveQueue) {
        --queueDic[stall];
        BuyFoodQuequeGJ(stall, true);
    }
    isModel ? cn.PlaceAt(counters[counter]) : cn.MoveToTargetPoint(counters[counter]);
}

// A favourite gets a tag that skips it once, while another stall goes on the visited list. Then
// the choice starts again from the top. Customers bound for the bar leave through LeaveBt instead.
void CustomerMgr::GiveUpStall(CustomerNor& cn, bool isModel) {
    if (cn.IsBoundForBar()) return LeaveBt(cn, true);
    if (!isModel) {
        const bool isLiked = cn.IsLikeStallById(cn.targetStallId);
        isLiked ? cn.AddComParam(APPConst::nGlikeStallTag) : cn.AddBaveStall(cn.targetStallId);
    }
    NCEnterBuyFood(cn, true, isModel);
}

// With isAllGj true the whole line steps up one place, 2 to 1 and 1 to 0, after its head has left.
// With false nobody shifts here: the head tries for a counter, and if it gets one, that call moves
// the others.
void CustomerMgr::BuyFoodQuequeGJ(int targetStallId, bool isAllGj) {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::BuyFood)) {
        if (cn->targetStallId != targetStallId || cn->lineIndex != StallLine::InQueue) continue;
        if (!isAllGj) {
            if (cn->queueIndex == 0) return NCBuyFoodGetFood(*cn, false, false);
        } else if (--cn->queueIndex >= 0) {
            cn->MoveToTargetPoint(StallQueuePoints(*cn).at(cn->queueIndex));
        }
    }
}

// Puts a customer back at the stage held in lineIndex. One at a counter is passed through as
// having no queue, so the length in queueDic is not reduced for them.
void CustomerMgr::SetCnBuyFood(CustomerNor& cn) {
    cn.TakePlace();
    if (cn.lineIndex == StallLine::InQueue) return NCBuyFoodQueue(cn, true);
    if (cn.lineIndex == StallLine::AtCounter) return NCBuyFoodGetFood(cn, true, true);
    NCEnterBuyFood(cn, true, true);
}

}  // namespace customers
