// The questions that BuildMgr answers about the registry.
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/random.h"
#include "framework/panels/ui_common_util.h"
#include "framework/save/player_data_mgr.h"

namespace economy {
namespace {

constexpr int kStallsBeforeDetours = 10;
constexpr int kDetourPercent = 50;

using Registry = OrderedMap<int, BuildRef>;

// Refers into the player record, so it also serves chapters other than the current one.
const Registry& RegistryOf(int chapter) {
    return PlayerDataMgr::Record().GetBuildSerData(chapter).sUserBuildDir;
}

// The result shares the registry's records instead of copying them, so a change made through the
// list reaches the registry. The order is the registry's.
template <class Test>
Builds Select(const Registry& registry, Test test) {
    Builds found;
    for (const auto& [id, build] : registry) {
        if (test(*build)) found.push_back(build);
    }
    return found;
}

bool IsOpenStall(const BuildDataModel& build) {
    // A stall that is on offer but still at level 0 isn't open.
    return BuildMgr::IsPlayerNewEffByAreaId(build) && build.level > 0;
}

std::vector<int> ShuffledIds(const Builds& builds) {
    std::vector<int> ids;
    for (const BuildRef& build : builds) ids.push_back(build->id);
    Random::Shuffle(ids);
    return ids;
}

// An id without positions quietly gives an empty list, where GetCommboById would log it. The
// numbers are copied out, so callers may change levels while they go through them.
template <class Test>
std::vector<int> PositionsWhere(int id, Test levelTest) {
    std::vector<int> found;
    const Positions* positions = BuildMgr::State().buildSerData->sBuildCommbo.Find(id);
    if (!positions) return found;
    for (const auto& position : *positions) {
        if (levelTest(position->level)) found.push_back(position->pos);
    }
    return found;
}

bool RollDetour(int areaId) {
    // The roll comes last, so no chance is drawn while there are fewer than 10 stalls or once the
    // area is open.
    return BuildMgr::GetAllUnlockStallNum() >= kStallsBeforeDetours &&
           !BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId) && UICommonUtil::IsFillConditByRotia(kDetourPercent);
}

}  // namespace

BuildRef BuildMgr::GetUserBuildDataById(int id) {
    BuildRef build = UserBuildDir().Get(id);
    if (!build) LogError(fmt::format("没有找到id = {}  的数据", id));
    return build;
}

BuildRef BuildMgr::GetBuildInfo(int id) {
    BuildRef build = UserBuildDir().Get(id);
    if (!build) LogError(fmt::format("id = {} 的数据", id));
    return build;
}

int BuildMgr::GetUserBuildLevelById(int id) {
    const BuildRef build = GetUserBuildDataById(id);
    // An unknown id and a build at level 0 both give 0, so callers can't tell them apart by the
    // result.
    return build ? build->level : 0;
}

int BuildMgr::GetUserBuildPosById(int id) {
    if (const BuildRef build = UserBuildDir().Get(id)) return build->pos;
    LogError(fmt::format("ID = {} 数据没有", id));
    return -1;
}

bool BuildMgr::IsUnlockAreadByBulidID(int buildId) {
    const BuildRef build = GetUserBuildDataById(buildId);
    // For a build made of positions that gives stars, Enrol holds the level at 1. The answer then
    // depends on the area alone, and doesn't say that any position is built.
    return build && build->level > 0 && BuildAreaMgr::Instance().GetIsUnLockAreaById(build->areaIndex);
}

bool BuildMgr::GetCurChapterBuild(int id, int chapter) {
    const BuildRef build = RegistryOf(chapter).Get(id);
    return build && build->level > 0;
}

int BuildMgr::GetMaxStarNumByChapter(int chapter) {
    // InitData writes this figure, so it is as of the last time that chapter was entered.
    return PlayerDataMgr::Record().GetBuildSerData(chapter).allStartNum;
}

Builds BuildMgr::GetUserBuildDataByType(int type) {
    return Select(UserBuildDir(), [=](const BuildDataModel& build) {
        // Level 0 passes, so builds that are still to be bought are in the list.
        return build.type == type && build.level != kAbsent && ISNoToSpeStall(build.id);
    });
}

Builds BuildMgr::GetAllBMDByAreaId(int areaId) {
    // Absent builds are included here; GetBuildDatasByArea is the one that drops them.
    return Select(UserBuildDir(), [=](const BuildDataModel& build) { return build.areaIndex == areaId; });
}

Builds BuildMgr::GetAllBMDByAreaId(int areaId, int chapter) {
    return Select(RegistryOf(chapter), [=](const BuildDataModel& build) { return build.areaIndex == areaId; });
}

Builds BuildMgr::GetBuildDatasByArea(int areaIndex) {
    Builds builds = GetAllBMDByAreaId(areaIndex);
    std::erase_if(builds, [](const BuildRef& build) { return build->level == kAbsent; });
    return builds;
}

bool BuildMgr::IsPlayerNewEffByAreaId(const BuildDataModel& bdm) {
    // Despite the name, no area is looked at: this is the test for a food stall, and the stall
    // lists and counts rest on it.
    return bdm.type == BuildType::kStall && ISNoToSpeStall(bdm.id);
}

Builds BuildMgr::GetAllUnlockStall() {
    return Select(UserBuildDir(), IsOpenStall);
}

int BuildMgr::GetAllUnlockStallNum() {
    return static_cast<int>(GetAllUnlockStall().size());
}

int BuildMgr::GetAllUnlockStallNumByChapter(int chapter) {
    return static_cast<int>(Select(RegistryOf(chapter), IsOpenStall).size());
}

Builds BuildMgr::GetOrderStalls() {
    Builds stalls;
    for (const auto& row : GetBuildOrder(StallAreaType)) {
        if (BuildRef stall = GetUserBuildDataById(row->ID)) stalls.push_back(std::move(stall));
    }
    // Stable, so the unlock order survives within both halves. Stalls A, B, C, D at levels 3, 0,
    // 2, 0 come out as B, D, A, C.
    std::ranges::stable_partition(stalls, [](const BuildRef& stall) { return stall->level <= 0; });
    return stalls;
}

std::vector<int> BuildMgr::GetRangUnlockStall() {
    return ShuffledIds(GetAllUnlockStall());
}

std::vector<int> BuildMgr::GetRangUnlockBorn() {
    return ShuffledIds(Select(UserBuildDir(), [](const BuildDataModel& build) {
        return build.type == BuildType::kDecoration && build.level > 0;
    }));
}

int BuildMgr::GetCUStallAverageLevel() {
    const Builds stalls = GetAllUnlockStall();
    int sum = 0;
    for (const BuildRef& stall : stalls) sum += stall->level;
    // The division drops the fraction: levels 3, 4 and 4 give 11 / 3 = 3. The empty case is caught
    // first, as it would divide by zero.
    return stalls.empty() ? 0 : sum / static_cast<int>(stalls.size());
}

bool BuildMgr::IsUnlockStallByStallID(int buildId, int level) {
    // Either of these ids means that the condition names no stall, so it is met without a lookup.
    if (buildId == APPConst::nullStallId || buildId == 0) return true;
    const int buildLevel = GetUserBuildLevelById(buildId);
    // A stall that isn't built fails even when the level asked for is 0.
    if (buildLevel <= 0) return false;
    // The vending machine is compared by its build level. The others are compared by the level
    // that Facilities reports, which is why the two can't share one lookup.
    return (buildId == APPConst::kejId ? buildLevel : Facilities().GetLevel(buildId)) >= level;
}

std::int64_t BuildMgr::GetCurFoodPriceById(int id) {
    return Facilities().GetFoodSellPrice(id);
}

int BuildMgr::GetCurTeamNumByStallId(int id) {
    return Facilities().GetStallTakePos(id);
}

int BuildMgr::GetCurCanQueueNum(int id) {
    return Facilities().GetStallQueue(id);
}

const Positions* BuildMgr::GetCommboById(int id) {
    const Positions* positions = State().buildSerData->sBuildCommbo.Find(id);
    if (!positions) LogError(fmt::format("没有id={}对应的数据", id));
    // The pointer leads into the record itself and is null for an unknown id, so callers must test
    // it.
    return positions;
}

int BuildMgr::GetCommboBuildLevelById(int id, int pos) {
    const Positions* positions = GetCommboById(id);
    // Only the id is checked. The position must be one that the build has.
    return positions ? positions->at(pos)->level : kAbsent;
}

std::vector<int> BuildMgr::GetCommboBuildNumById(int id, int level) {
    // Called for its log message, since PositionsWhere says nothing about an unknown id.
    if (!GetCommboById(id)) return {};
    return PositionsWhere(id, [=](int reached) { return reached >= level; });
}

std::vector<int> BuildMgr::GetCanUseCom(int id) {
    return PositionsWhere(id, [](int level) { return level > 0; });
}

std::vector<int> BuildMgr::GetLockComData(int id) {
    // Exactly 0, so positions that are absent from the chapter don't count as waiting to be built.
    return PositionsWhere(id, [](int level) { return level == 0; });
}

int BuildMgr::GetCommboMaxLevelById(int id) {
    if (!IsUnlockAreadByBulidID(id)) return 0;
    // Starting from 0 also covers an open area in which no position is built yet.
    int highest = 0;
    for (const int pos : GetCanUseCom(id)) highest = std::max(highest, GetCommboBuildLevelById(id, pos));
    return highest;
}

int BuildMgr::GetCUComAverageLevel(int id) {
    const std::vector<int> built = GetCanUseCom(id);
    int sum = 0;
    for (const int pos : built) sum += GetCommboBuildLevelById(id, pos);
    // Unbuilt positions don't pull the average down: levels 1, 2 and 0 give 3 / 2 = 1, with the
    // fraction dropped.
    return built.empty() ? 0 : sum / static_cast<int>(built.size());
}

int BuildMgr::GetDiningMatchSucRatio(int areaId) {
    // The rate is scaled from a fraction to percent, so 0.5 becomes 50.
    return Saturate<int>(Facilities().GetMatchSuccendRate(areaId) * 100);
}

bool BuildMgr::IsGoElTC() {
    return RollDetour(APPConst::eLAreaId);
}

bool BuildMgr::IsGoLtTC() {
    return RollDetour(APPConst::ltAreaId);
}

bool BuildMgr::IsHaveElDecorate() {
    // One of the two is made of positions and the other is a single build, so they are asked in
    // different ways. Either is enough.
    return !GetCanUseCom(APPConst::elLddId).empty() || GetUserBuildLevelById(APPConst::yytId) > 0;
}

bool BuildMgr::IsHaveLTDecorate() {
    return !GetCanUseCom(APPConst::ltPZId).empty();
}

}  // namespace economy
