// Entering a chapter, and changing levels.
#include "economy/builds/build_mgr.h"

#include <numeric>

#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/effects/build_trans_effect.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/milestones.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "scene/helpers/scene_effects.h"
#include "services/rating/praise_guide_mgr.h"

namespace economy {

using namespace config;

namespace {

// A first entry of -1 marks a build that gives no stars at any level.
bool GivesStars(const BuildInital_Property& row) {
    return row.AdvancedGetStars[0] != -1;
}

// Adds up the first `level` entries. With stars 1, 2, 3, level 2 gives 3; a negative level gives
// 0, and one beyond the table gives the whole 6.
int StarsUpTo(const BuildInital_Property& row, int level) {
    const Ints& stars = row.AdvancedGetStars;
    return std::accumulate(stars.begin(), stars.begin() + std::clamp(level, 0, stars.Count()), 0);
}

// A build made of positions can earn the full sum at each position that isn't absent from the
// start. With stars 1, 2, 3 and four positions, one of them absent, that is 6 * 3 = 18.
int MostStars(const BuildInital_Property& row, int chapter) {
    const int each = StarsUpTo(row, row.AdvancedGetStars.Count());
    if (row.CommboType == 0) return each;
    const Ints& levels = BuildCommboInital_DataBase::GetPropertyByID(row.ID, chapter)->InitLevel;
    return each * static_cast<int>(std::ranges::count_if(levels, [](int level) { return level != kAbsent; }));
}

void AnnounceNewStall(int id) {
    BuildAreaMgr::Instance().UpdateCanUnlockArea(StallAreaType, id);
    Events().TriggerEvent(EventKey::StallNumAdd);
    customers::CustomerLogic::UpdateReadyData();
    // The new stall is already in this count, because UpdateSelectBuild stores its level before
    // announcing it.
    const int built = BuildMgr::GetAllUnlockStallNum();
    const bool isMilestone = PlayerDataMgr::Record().curChapterID == 1 && (built == 7 || built == 12);
    if (isMilestone) services::PraiseGuideMgr::Instance().ShowPraiseGuidePanel();
    ReportStallBuilt(id);
}

}  // namespace

void BuildMgr::InitData(int chatperId) {
    BuildMgr& state = State();
    state.buildSerData = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetBuildSerData(chatperId));
    state.allUnlockSeatNum = kBasePlaces;
    // stallPlaces must go to 0 together with the total. Otherwise the next ClearStallPlaces would
    // take the old chapter's places off the new chapter's base.
    state.occSeatNum = state.stallPlaces = 0;
    state.restSeat.clear();
    state.curAddStarNum = state.allStarNum = 0;
    for (const auto& row : BuildInital_DataBase::All(chatperId)) Enrol(row, chatperId);
    // Kept in the chapter's own record, so that GetMaxStarNumByChapter can answer for a chapter
    // that isn't the current one.
    state.buildSerData->allStartNum = state.allStarNum;
    LogInfo(fmt::format("all star{} curStar{}", state.allStarNum, state.curAddStarNum));
}

void BuildMgr::Enrol(const BuildInital_Property& row, int chapter) {
    BuildMgr& state = State();
    // Indexing adds an empty entry for an id that is new to the record. A build that was saved
    // before keeps its level and ignores the table's initial one.
    BuildRef& build = state.buildSerData->sUserBuildDir[row.ID];
    if (!build) {
        build = std::make_shared<BuildDataModel>(row.Type, row.ID, row.InitLevel, row.BuildPos, row.CommboType,
                                                 row.AreaIndex);
    }
    if (!GivesStars(row) || row.InitLevel == kAbsent) return;
    state.allStarNum += MostStars(row, chapter);

    int earned = 0;
    if (build->level != kAbsent && build->commboType >= 1) {
        // The levels that count are those of the positions. The build's own is held at 1, so that
        // checks for a built build, such as IsUnlockAreadByBulidID, let it through.
        build->level = 1;
        for (const auto& position : AddCommboBuildById(row.ID, chapter)) earned += StarsUpTo(row, position->level);
    } else {
        earned = StarsUpTo(row, build->level);
    }
    // The chapter's maximum includes locked areas, but what was earned there waits until the area
    // opens.
    if (BuildAreaMgr::Instance().GetIsUnLockAreaById(build->areaIndex)) state.curAddStarNum += earned;
}

Positions& BuildMgr::AddCommboBuildById(int id, int chapter) {
    auto& buildCommbo = State().buildSerData->sBuildCommbo;
    if (Positions* known = buildCommbo.Find(id)) return *known;
    Positions positions;
    for (const int level : BuildCommboInital_DataBase::GetPropertyByID(id, chapter)->InitLevel) {
        // Absent positions are stored too, so a position's number is always its index in the list.
        // UpgradeComBuild and GetCommboBuildLevelById look positions up by that index.
        positions.push_back(std::make_shared<BuildComModel>(static_cast<int>(positions.size()), level));
    }
    return buildCommbo[id] = std::move(positions);
}

void BuildMgr::InitOtherData() {
    ResetRestAreaNum();
    // Adds to the total that InitData has reset, so it must run once for each InitData; a second
    // run would count the dining seats twice.
    InitChairNum();
    InitRestChair();
    BuildDataMgr::Instance().InitData();
    const int stars = std::exchange(State().curAddStarNum, 0);
    // Set, not added, because the figure is a full recount of the stored levels. The exchange
    // clears it so that a second call can't apply it again.
    if (stars > 0) Wallet().SetNumItem(CurrencyType::Star, stars);
}

void BuildMgr::UpgradeBuilding(int id, int level) {
    if (id == APPConst::btId) return UpgradeBtBuilding(level);
    BuildTransEffect::Instance().CanelCGradientEff(false);
    AddHaveBuild(id, level);
    UpdateSelectBuild(id, level);
}

void BuildMgr::UpgradeBtBuilding(int level) {
    for (const int id : APPConst::btAreaIds) {
        AddHaveBuild(id, level);
        UpdateSelectBuild(id, level);
    }
    // Stools that aren't built stay unbuilt. GetCanUseCom returns its own list, so changing levels
    // inside the loop is harmless to it.
    for (const int stool : GetCanUseCom(APPConst::btSeatId)) UpgradeComBuild(APPConst::btSeatId, stool, level);
}

void BuildMgr::UpdateSelectBuild(int id, int level, bool isNote) {
    const BuildRef build = UserBuildDir().Get(id);
    if (!build) return LogError(fmt::format("BuildInital 表中没有id ={}的数据", id));
    // Stored before anything is raised, since the stall count and the listeners read the level
    // from the registry.
    build->level = level;
    if (IsPlayerNewEffByAreaId(*build)) scene::LocalCommonUtil::PlayBuildEff(build->type, id, build->pos - 1, level);
    if (level == 1 && build->type == BuildType::kStall) AnnounceNewStall(id);
    UpgradeAddStar(id, level);

    // isNote silences only this event. The level events below are raised either way.
    if (isNote) Events().TriggerEvent(EventKey::SelectBuildEvent, build);
    if (id == APPConst::kejId) Events().TriggerEvent(EventKey::kejLevelChange, build->level);
    if (id == APPConst::sytId) Events().TriggerEvent(EventKey::CheckoutCounterLevelUpdate, build->level);
    if (id == APPConst::cfId) Events().TriggerEvent(EventKey::KitChenLevelChange, build->level);
}

void BuildMgr::UpgradeComBuild(int id, int pos, int speLevel) {
    const Positions* positions = State().buildSerData->sBuildCommbo.Find(id);
    if (!positions) return;
    BuildComModel& position = *positions->at(pos);

    int level = speLevel;
    if (speLevel == -1 && id == APPConst::btSeatId) {
        // A stool doesn't climb step by step: with the bar at level 4 it goes straight to 4. The
        // max keeps a negative level of the bar from being stored.
        level = std::max(GetUserBuildLevelById(APPConst::btId), 0);
    } else if (speLevel == -1) {
        // The top level stops only the single step up. A level that is passed in is stored as it
        // is.
        if (position.level >= kTopBuildLevel) return LogInfo("等级达到满级 无法在升级");
        level = position.level + 1;
    }

    BuildTransEffect::Instance().CanelCGradientEff(false);
    // The exchange stores the new level and yields the old one, so places are added only on the
    // step from 0. A stool going from 0 to 4 adds one place, and from 4 to 5 none.
    if (std::exchange(position.level, level) == 0 && level > 0 && IsChairById(id)) {
        State().allUnlockSeatNum += GetChairNumPerPos(id);
        Events().TriggerEvent(EventKey::TackNumber);
        if (id == APPConst::ptSeatId) Events().TriggerEvent(EventKey::NCDiningEnd);
    }
    const int type = UserBuildDir().at(id)->type;
    // Listeners get a new record that describes this one position. Its area is a plain 0, not the
    // build's area.
    Events().TriggerEvent(EventKey::BuildComDataUdpate, std::make_shared<BuildDataModel>(type, id, level, pos, 1, 0));
    UpgradeAddStar(id, level);
}

void BuildMgr::UpgradeAddStar(int id, int level) {
    const auto row = GetBuildInital_Property(id);
    if (!row || !GivesStars(*row) || level < 1 || level > row->AdvancedGetStars.Count()) return;
    if (!BuildAreaMgr::Instance().GetIsUnLockAreaById(row->AreaIndex)) return;
    // One entry, not a sum: with stars 1, 2, 3, reaching level 3 credits 3.
    Wallet().AddItem(CurrencyType::Star, row->AdvancedGetStars[level - 1]);
}

void BuildMgr::AddHaveBuild(int id, int level, bool isNote) {
    std::vector<int>& levels = State().havaBuildDir[id];
    // Each level is kept once, however often it is reached.
    if (std::ranges::count(levels, level) == 0) levels.push_back(level);
    if (isNote) Events().TriggerEvent(EventKey::GetNewBuild);
}

void BuildMgr::UpdateUnlockBuild(int id, int /*level*/, bool isNote) {
    if (!State().unLockBuildDir.Find(id)) LogError(fmt::format("BuildInital 表中没有id ={}的数据", id));
    if (isNote) Events().TriggerEvent(EventKey::UnLockBuildEvent);
}

int BuildMgr::GetMaxUnlockLevelById(int id) {
    if (const BuildRef build = State().unLockBuildDir.Get(id)) return build->level;
    LogError(fmt::format("没有找到id = {}  的数据", id));
    return 0;
}

// Only the gain of the level reached, as for an upgrade: the next chapter entry counts the levels below it.
void BuildMgr::CreditOpenedArea(int areaId) {
    // The area must already be marked open, because ChairUnlockById and UpgradeAddStar do nothing
    // for a locked one. Builds that aren't seats drop out inside ChairUnlockById.
    for (const BuildRef& build : GetBuildDatasByArea(areaId)) {
        ChairUnlockById(build->id);
        if (build->commboType == 0) {
            UpgradeAddStar(build->id, build->level);
            continue;
        }
        for (const int pos : GetCanUseCom(build->id))
            UpgradeAddStar(build->id, GetCommboBuildLevelById(build->id, pos));
    }
}

}  // namespace economy
