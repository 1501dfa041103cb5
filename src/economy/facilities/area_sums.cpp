// UIPanelComMgr's sums over an area's furniture: how fast it serves, and how it lifts the mood.
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace economy {

using namespace APPConst;

namespace {

constexpr float kMinute = 60;
/// This much mood in an area makes a match certain.
constexpr float kMoodOfCertainMatch = 200;

float UsesPerMinute(int areaId, float UIDataModel::*seconds) {
    const Builds items = BuildUpgradeMgr::GetOrderBuilds(areaId);
    float sum = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        if (items[i]->level <= 0) continue;
        const int position = FacilityTables::GetPosById(i, areaId);
        const UIDataModel model =
            UIPanelComMgr::RowModel({.id = items[i]->id, .index = position, .areaId = areaId}, items[i]->level);
        if (model.type == UIDataModel::kServes) sum += kMinute / model.*seconds;
    }
    return sum;
}

/// Of the positions that are built, or of the single piece.
int MoodOf(const BuildDataModel& build) {
    if (build.commboType != 0) {
        int sum = 0;
        for (const int position : BuildMgr::GetCanUseCom(build.id)) {
            sum += Facilities().GetMoodValue({build.id, position, build.areaIndex});
        }
        return sum;
    }
    // The washbasin and the vending machine give theirs when they are used.
    if (build.level <= 0 || build.id == xstId || build.id == kejId) return 0;
    const auto showpiece = FacilityTables::GetSpecialDecoration(build.id);
    if (showpiece && build.level < showpiece->level) return 0;
    return Facilities().GetMoodValue({build.id, kWholeBuild, build.areaIndex});
}

}  // namespace

float UIPanelComMgr::GetAllTime(int areaId) {
    const float sum = UsesPerMinute(areaId, &UIDataModel::time);
    LogInfo(fmt::format("总效率：{}", sum));
    return sum;
}

float UIPanelComMgr::GetRepastRatio() {
    float tables = 0;
    for (const int areaId : repastAreaIds) tables += UsesPerMinute(areaId, &UIDataModel::count);
    return tables * defaultSeatNum;
}

float UIPanelComMgr::GetBuffetRatio() {
    const Builds lines = BuildUpgradeMgr::GetOrderBuilds(ckAreaId);
    float sum = 0;
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (lines[i]->level <= 0) continue;
        sum += kMinute / GetBuffetUpData(i, GetData(lines[i]->id, i, ckAreaId, 1).curLevel)->ratio;
    }
    return sum;
}

float UIPanelComMgr::GetBarRatio() {
    if (BuildMgr::GetUserBuildLevelById(btId) <= 0) return 0;
    return kMinute / GetWCTime(btId, kWholeBuild, btAreaId) * static_cast<float>(GetBarSeats(btId));
}

float UIPanelComMgr::GetMatchSuccendRate(int areaId) {
    int mood = 0;
    for (const BuildRef& build : BuildMgr::GetAllBMDByAreaId(areaId)) mood += MoodOf(*build);
    const float cupid = static_cast<float>(services::AdSpotMgr::Instance().cpMatchSuccRatio) / 100;
    return std::min(static_cast<float>(mood) / kMoodOfCertainMatch + cupid, 1.f);
}

float UIPanelComMgr::GetAreaTakeMealMoodValue(int /*id*/, int index, int areaId) {
    if (areaId == btAreaId) return 0;
    int mood = 0;
    for (const BuildRef& build : BuildMgr::GetAllBMDByAreaId(areaId)) {
        // Everyone enjoys all the decorations, but only their own table.
        const bool isSeating = build->commboType != 0 && build->type != BuildType::kDecoration;
        mood += isSeating ? GetMoodValue({build->id, index, areaId}) : MoodOf(*build);
    }
    return static_cast<float>(mood);
}

}  // namespace economy
