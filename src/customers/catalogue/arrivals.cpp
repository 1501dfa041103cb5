/*
 * Decides when customers arrive, who they are and how many stalls they visit, and reckons the mood
 * lost in queues, the customers lost and the roses earned while away. GetCreateCnTime hands out
 * the waits one by one from a schedule that GetCnFlow cuts from a minute, at the flow given by
 * GetCnflowNum. The choices of customer are weighted draws over lists of models. The schedule, the
 * last flow, the time of the last sort and the count of lost customers live in one shared Arrivals
 * service.
 */
#include "customers/catalogue/arrivals.h"

#include <numeric>

#include "config/app_const.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/roll.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/base/event_manager.h"
#include "framework/startup/game_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"

namespace customers::CustomerLogic {

using namespace config;
using economy::BuildMgr;

namespace {

constexpr int kMinute = 60;
/// A flow of 3.7 already counts as 4.
constexpr float kFlowRoundUp = 0.3001f;
constexpr int kSecondsBetweenSorts = 180;
constexpr int kGrandestVariants = 3;
/// By the number of cubicles, from 1.
constexpr std::array WCQueueMaxNums{2, 4, 5, 5};

// The first three values index LoveParam, and kPairTypes is their count, so the order has to match
// that table and new types go before kPairTypes.
enum PairType { kMixed, kBothGenderOne, kBothOtherGender, kPairTypes };

struct Arrivals {
    /// This minute's waits.
    std::vector<int> flowTimers;
    int lastCnflowNum = -1;
    int outFlowCusNum = 0;
    std::int64_t lastCusSortTime = 0;
};

Arrivals& State() {
    return Service<Arrivals>();
}

int TotalWeight(const CustomerModels& models) {
    return std::accumulate(models.begin(), models.end(), 0, [](int sum, const auto& cm) { return sum + cm->weight(); });
}

CustomerModelPtr WeightedWalk(const CustomerModels& models, int draw, CustomerModelPtr otherwise) {
    const int picked = WeightedIndex(draw, std::ssize(models), [&](int i) { return models[i]->weight(); });
    return picked < 0 ? otherwise : models[picked];
}

// Sorts the caller's own list in place, at most once every 180 seconds, and draws from its last
// three: of 10 models, index 7, 8 or 9. The pool must not be empty.
CustomerModelPtr DrawGrandest(CustomerModels& pool) {
    const std::int64_t now = GameMgr::CurrentDateTime();
    if (now - State().lastCusSortTime >= kSecondsBetweenSorts) {
        State().lastCusSortTime = now;
        std::ranges::stable_sort(pool, {}, [](const auto& cm) { return cm->ShowSort(); });
    }
    const int count = static_cast<int>(pool.size());
    return pool[Random::HalfOpen(std::max(count - kGrandestVariants, 0), count)];
}

// Extra seconds on top of a scheduled wait. They are not taken from the schedule, so its waits
// together last somewhat longer than a minute.
int Jitter(int flow) {
    if (flow > 20) return Random::Closed(0, 1);
    return flow > 3 ? Random::Closed(1, 4) : 0;
}

// The result never exceeds the stalls built: 2 gives 2, 4 gives 2 or 3, 8 gives 3 to 5, and beyond
// 8 it is a flat 4.
int StallsToVisit(int built) {
    if (built < 3) return built;
    if (built <= 4) return Random::Closed(2, 3);
    if (built <= 6) return Random::Closed(3, 4);
    return built <= 8 ? Random::Closed(3, 5) : 4;
}

}  // namespace

int GetCnflowNum() {
    // The cap of 60 leaves at least one second for each arrival; GetCnFlow returns nothing when
    // there are more arrivals than seconds.
    return std::min(Saturate<int>(economy::Facilities().GetCount(APPConst::zdtId) + kFlowRoundUp), kMinute);
}

int GetCreateCnTime() {
    const int flow = GetCnflowNum();
    if (flow == 1) return kMinute;
    std::vector<int>& schedule = State().flowTimers;
    // The exchange stands first so that the new flow is recorded even when the schedule has also
    // run out. A changed flow throws away the waits that are left.
    if (std::exchange(State().lastCnflowNum, flow) != flow || schedule.empty()) schedule = GetCnFlow(kMinute, flow);
    if (schedule.empty()) {
        LogError("时间错误");
        return 1;
    }
    const int wait = schedule.front() + Jitter(flow);
    schedule.erase(schedule.begin());
    if (devtools::Switches().cusLineTag) LogInfo(fmt::format("waitTimer {}", wait));
    return wait;
}

std::vector<int> GetCnFlow(int second, int num) {
    if (num <= 0 || second < num) return {};
    // The seconds are shared out evenly and the remainder goes to the first entries: 60 seconds
    // for 7 arrivals give 9, 9, 9, 9, 8, 8, 8.
    std::vector<int> waits(num, second / num);
    for (int i = 0; i < second % num; ++i) ++waits[i];
    const int half = num / 2;
    for (int i = 0; i < half; ++i) {
        const int moved = Random::HalfOpen(0, waits[i]);
        waits[i] -= moved;
        // Each wait in the first half gives a random part to its mirror in the second, for 7
        // arrivals 0 to 5, 1 to 4 and 2 to 3, while the odd last one stays as it is. At least one
        // second remains in each, and the sum is unchanged.
        waits[2 * half - 1 - i] += moved;
    }
    return waits;
}

void ResetCnFlow(bool isNote) {
    // An empty schedule makes the next GetCreateCnTime draw a new one, even if the flow is the
    // same.
    State().flowTimers.clear();
    if (isNote) Events().TriggerEvent(EventKey::ClearLocadCusCd, 2);
}

std::array<CustomerModelPtr, 2> GetCpCusIndexs(CustomerModels& allCus, int dataType) {
    CustomerModels genderOne, others;
    for (const CustomerModelPtr& cm : allCus) (cm->Gender() == 1 ? genderOne : others).push_back(cm);
    // Without models on both sides the answer is two null pointers, which the caller has to check
    // for. Past this point the [0] fallbacks below are valid.
    if (genderOne.empty() || others.empty()) return {};

    const int drawOne = Random::HalfOpen(0, TotalWeight(genderOne));
    const int drawOther = Random::HalfOpen(0, TotalWeight(others));
    const int type = GetSixType();
    // For a dataType other than the two tested here, the first partner stays the first model of
    // gender 1.
    CustomerModelPtr first = genderOne[0];
    if (dataType == kHighGrade) {
        first = DrawGrandest(allCus);
    } else if (dataType == kAnyGrade) {
        first =
            type == kBothOtherGender ? WeightedWalk(others, drawOther, first) : WeightedWalk(genderOne, drawOne, first);
    }

    CustomerModels candidates = type == kBothGenderOne ? genderOne : others;
    // Leaves the first partner out of the draw for the second. If gender 1 has a single model and
    // both are to be of that gender, the list ends up empty and others[0] steps in.
    std::erase(candidates, first);
    return {first, WeightedWalk(candidates, Random::HalfOpen(0, TotalWeight(candidates)), others[0])};
}

int GetSixType() {
    // LoveParam holds percentages; a draw that lies beyond their sum counts as a mixed pair.
    const int type = WeightedIndex(Random::Closed(1, 100), kPairTypes, [](int i) { return AppConst().LoveParam[i]; });
    return type < 0 ? kMixed : type;
}

CustomerModelPtr GetCpCus() {
    return unlockNewCNs().empty() ? nullptr : Random::Pick(unlockNewCNs());
}

int GetNCCreateIndex() {
    std::vector<int> weights;
    for (const CustomerModelPtr& cm : unlockNewCNs()) {
        weights.push_back(cm->weightOverride.value_or(cm->cnTab->CreatWeight[cm->index]));
    }
    // The result is a position in unlockNewCNs(), since the weights were gathered in that order.
    // It is good only as long as that list does not change.
    const int draw = Random::Closed(1, std::accumulate(weights.begin(), weights.end(), 0));
    return std::max(WeightedIndex(draw, std::ssize(weights), [&](int i) { return weights[i]; }), 0);
}

int GetCanBuyFoodNum(bool isAddNum) {
    const int built = BuildMgr::GetAllUnlockStallNum();
    const int count = StallsToVisit(built);
    // The extra visit is granted only while an unvisited stall is left: with 3 built, 2 becomes 3,
    // but 3 stays 3.
    return isAddNum && count < built ? count + 1 : count;
}

bool GetWCISCanQueue(int gjNum, int queueNum) {
    // gjNum is used directly as the index, so 0 to 3 are accepted and at() throws for anything
    // else.
    return WCQueueMaxNums.at(gjNum) >= queueNum;
}

int GetRMoodValueByWaitTime(float waitTime) {
    const AppConst_Property& constants = AppConst();
    // Goes from the last step to the first and stops at the first one that both admits the wait
    // and wins its roll. A lost roll passes on to the step before, and 0 means no loss.
    for (int k = constants.CusQueueTime.Count() - 1; k >= 0; --k) {
        if (waitTime <= constants.CusQueueTime[k] && Roll(constants.CusQueueReduceMVRatio[k])) {
            return constants.CusQueueReduceMV[k];
        }
    }
    return 0;
}

void AddOutFlowNum() {
    ++State().outFlowCusNum;
}

int outFlowCusNum() {
    return State().outFlowCusNum;
}

int OutFlowEff() {
    const float minutes = static_cast<float>(Time::Now()) / kMinute;
    // The first minute reports the bare count, because dividing by a fraction would inflate it: 3
    // lost after 10 seconds would read as 18 a minute. Later, 12 lost in 4 minutes give 3.
    return minutes <= 1 ? outFlowCusNum() : Saturate<int>(outFlowCusNum() / minutes);
}

void AddOfferRoseNum(int min) {
    auto& ranking = screens::RobotDataMgr::Instance();
    if (!ranking.rankUnlock) return;
    const AppConst_Property& constants = AppConst();
    const int upstairs = BuildMgr::GetDiningMatchSucRatio(APPConst::eLAreaId);
    const int terrace = BuildMgr::GetDiningMatchSucRatio(APPConst::ltAreaId);
    const auto roses = [=](int matchPercent, int perTenThousand) {
        // Match rate times customers times the chance per ten thousand: 50 percent, 60 minutes, a
        // flow of 10 and 100 per ten thousand give 0.5 * 600 * 0.01 = 3 roses.
        return matchPercent / 100.f * min * GetCnflowNum() * (perTenThousand / 10000.f);
    };
    const float total =
        std::clamp<float>(roses(upstairs, constants.comIntParam1[7]) + roses(terrace, constants.comIntParam1[8]),
                          constants.PlayerGainRoseRange[0], constants.PlayerGainRoseRange[1]);
    LogInfo(fmt::format("{} {} {}", upstairs, terrace, total));
    ranking.IncreasePlayerRoseCount(Saturate<int>(total));
    // The rivals' share is taken from the clamped total before it is cut to a whole number, and is
    // then rounded up. A share of 1 or less is not handed out.
    const int rivalGain = Saturate<int>(std::ceil(total * constants.RobotGainRoseFactor));
    if (rivalGain > 1) ranking.RobotsGetOfflineRoseCount(rivalGain);
}

}  // namespace customers::CustomerLogic
