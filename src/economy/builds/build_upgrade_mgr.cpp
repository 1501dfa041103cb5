/*
 * Decides which panel a tap opens and gathers an area's builds for those panels. A tap goes from
 * BuildUnLockAndUpgrade through PanelFor, which only chooses, to UIMgr, and for a stall or the bar
 * on to the camera. The lists come either from the registry or in RepastOrder order, and both turn
 * a build of several positions into one copy per position. The furniture records live in areaData,
 * so Init must run before they are used.
 */
#include "economy/builds/build_upgrade_mgr.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/facilities/facility_tables.h"
#include "economy/placed/build_item.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "scene/camera/camera_moves.h"
#include "scene/helpers/local_common_util.h"
#include "screens/facilities/panel_data.h"

namespace economy {

using namespace APPConst;
using namespace screens;

namespace {

constexpr int kFillsReviewBox = 2;

// Level and position come from `position`, the rest from the build. It is a new object, so
// changing it doesn't change the registry.
BuildRef CopyFor(const BuildDataModel& build, const BuildComModel& position) {
    return std::make_shared<BuildDataModel>(build.type, build.id, position.level, position.pos, 1, build.areaIndex);
}

// The list mixes two kinds of item: a build without positions is the record's own object, while a
// build with positions appears as copies. Positions at kAbsent are left out, but builds that
// aren't built yet stay in.
Builds ItemsOf(const BuildSerData& record, int areaIndex) {
    Builds items;
    for (const auto& [id, build] : record.sUserBuildDir) {
        if (build->areaIndex != areaIndex) continue;
        if (build->commboType == 0) {
            items.push_back(build);
            continue;
        }
        for (const auto& position : record.sBuildCommbo.Get(id)) {
            if (position->level != kAbsent) items.push_back(CopyFor(*build, *position));
        }
    }
    return items;
}

/// By the registry's slot, because in a position's copy `pos` is the position.
Handle<BuildItem> PlacedItem(const BuildDataModel& build) {
    // The registry counts positions from 1 and the scene from 0, so position 3 is the scene's item
    // 2.
    return scene::LocalCommonUtil::GetBuildItemByTypeAndPos(build.type, BuildMgr::GetUserBuildPosById(build.id) - 1);
}

// The bar is kept as a stall with the id btId, so it is sorted out here by id and gets its own
// panel and area.
BuildUpgradeMgr::PanelRequest PanelOfStall(const BuildRef& stall) {
    if (!stall) return {};
    if (stall->id == btId) return {"BarPanel", BarPanelData(btId, stall->level, stall->pos, btAreaId)};
    return {"StallPanel", StallPanelData(stall->id, stall->level, stall->pos, kStallHallArea)};
}

}  // namespace

void BuildUpgradeMgr::Init() {
    areaData = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetAreaData());
    areaData->sIsInit = false;
    // Drops a build that a mission pointed at before this record was bound.
    pointedId = 0;
}

// The tests for unbuilt things come before the switch, because the area alone can't tell them
// apart: a stall at level 0 gives AreaUnlockPanel, the same stall at level 1 gives StallPanel. An
// unbuilt toilet piece passes both tests and opens ToiletPanel. With a null model the area decides
// alone, and the stall hall then opens nothing.
BuildUpgradeMgr::PanelRequest BuildUpgradeMgr::PanelFor(const BuildRef& model, int areaIndex, int shownId,
                                                        int shownPos) {
    if (model && model->level <= 0 && model->id == kejId) {
        // The vending machine comes with its area.
        if (!BuildAreaMgr::Instance().ISCanUnLockData(OtherAreaType, kejAreaId)) return {};
        return {"AreaUnlockPanel", AreaUnlockPanelData(kejAreaId, BuildAreaMgr::kArea)};
    }
    // The pop-up sells only stalls; anything else that isn't built is sold in its area's panel.
    if (model && model->level <= 0 && model->type == BuildType::kStall) {
        return {"AreaUnlockPanel", AreaUnlockPanelData(model)};
    }
    switch (areaIndex) {
        case kStallHallArea: return PanelOfStall(model);
        // Looks the bar up by id instead of using `model`, so a tap on the open bar area works
        // too.
        case btAreaId: return PanelOfStall(BuildMgr::GetUserBuildDataById(btId));
        case eLAreaId:
        case ptAreaId:
        case ltAreaId: return {"RepastPanel", RepastPanelData(areaIndex, shownId, shownPos)};
        case ctrkAreaId: return {"ReceptionPanel", ReceptionPanelData(areaIndex)};
        case ckAreaId: return {"BuffetPanel", BuffetPanelData(areaIndex, shownId, shownPos)};
        case wcAreaId: return {"ToiletPanel", ToiletPanelData(areaIndex, shownId, shownPos)};
        case kKitchenArea: return {"KitchenPanel", KitchenPanelData(areaIndex, shownId, shownPos)};
        case kejAreaId: return {"ColaMachinePanel", ColaMachinePanelData(areaIndex)};
        default: return {};
    }
}

void BuildUpgradeMgr::BuildUnLockAndUpgrade(const BuildRef& model, int areaIndex) {
    // The exchange spends the mission's hint on this tap, whether or not a panel opens.
    const PanelRequest panel = PanelFor(model, areaIndex, std::exchange(pointedId, 0), pointedPos);
    if (panel.name.empty()) return;
    UIMgr::ShowPanel(panel.name, panel.payload);

    // The other panels move the camera themselves, to whichever item is selected.
    std::shared_ptr<StallPanelData> stall = panel.payload.As<StallPanelData>();
    // A BarPanelData pointer converts to a StallPanelData pointer, so one path below serves both.
    if (!stall) stall = panel.payload.As<BarPanelData>();
    if (!stall) return;
    const Vec3 point = scene::LocalCommonUtil::GetBuildPosByType(BuildType::kStall, stall->pos - 1);
    Events().TriggerEvent(EventKey::MoveCamerToTargetPos2, scene::CameraViewMove{point, true});
}

void BuildUpgradeMgr::ShowUnlockAreaUI(int id, int type) {
    UIMgr::ShowPanel("AreaUnlockPanel", AreaUnlockPanelData(id, type));
}

void BuildUpgradeMgr::ShowUnlockAreaUI(const BuildAreaItem& item) {
    UIMgr::ShowPanel("AreaUnlockPanel", AreaUnlockPanelData(item));
}

// Gives the origin if the item or its box isn't there, which a caller can't tell from a real
// position at 0.
Vec3 BuildUpgradeMgr::GetPositionById(const BuildDataModel& bdm) {
    const Handle<BuildItem> item = PlacedItem(bdm);
    const Handle<Node> box = item ? item->GetShowBuildBoxTf(bdm.pos) : nullptr;
    return box ? box->Position() : Vec3(0);
}

void BuildUpgradeMgr::PlayCGradientEffByType(const BuildDataModel& bdm) {
    const Handle<BuildItem> item = PlacedItem(bdm);
    if (!item) return;
    // The second list holds the level 1 meshes. PlayerCGradientEff uses it for the ghost when the
    // current level has no meshes, as with a build that isn't built.
    BuildEffectUtils::Instance().PlayerCGradientEff(item->GetShowBuildMRS(bdm.pos, bdm.level),
                                                    item->GetShowBuildMRS(bdm.pos, 1));
}

Builds BuildUpgradeMgr::GetCurAreaById(int areaIndex) {
    return ItemsOf(*BuildMgr::State().buildSerData, areaIndex);
}

Builds BuildUpgradeMgr::GetCurAreaById(int areaIndex, int chapter) {
    return ItemsOf(PlayerDataMgr::Record().GetBuildSerData(chapter), areaIndex);
}

// UsesPerMinute passes an index into this list to FacilityTables::GetPosById, so a change to the
// order or to what is skipped affects the sums too.
Builds BuildUpgradeMgr::GetOrderBuilds(int areaIndex) {
    Builds items;
    for (const auto& row : config::RepastOrder_DataBase::All()) {
        const config::Ints* entry = SelectAreaOrder(row, areaIndex);
        // An area's column is filled from the top, and the first 0 ends its list.
        if (!entry || (*entry)[0] == 0) break;
        const BuildRef build = BuildMgr::UserBuildDir().Get((*entry)[0]);
        // Some areas share a column: the stall hall and eLAreaId both read FloorIndex, ctrkAreaId
        // and wcAreaId both read ToiletIndex. This test keeps out the other area's builds.
        if (!build || build->areaIndex != areaIndex) continue;
        if (entry->Count() == 1) {
            items.push_back(build);
        } else if (const Positions* positions = BuildMgr::GetCommboById(build->id)) {
            // An entry [12, 3] gives a copy of position 3 of build 12.
            items.push_back(CopyFor(*build, *positions->at((*entry)[1])));
        }
    }
    return items;
}

// The result points into `row` and is valid only as long as the row is.
const config::Ints* BuildUpgradeMgr::SelectAreaOrder(const config::RepastOrder_Property& row, int areaId) {
    switch (areaId) {
        case kStallHallArea:
        case eLAreaId: return &row.FloorIndex;
        case btAreaId: return &row.BarIndex;
        case ptAreaId: return &row.normalIndex;
        case ctrkAreaId:
        case wcAreaId: return &row.ToiletIndex;
        case ckAreaId: return &row.SideboardIndex;
        case ltAreaId: return &row.terraceIndex;
        case kKitchenArea: return &row.KitchenIndex;
        default: return nullptr;
    }
}

int BuildUpgradeMgr::GetAllPower(int chapter) {
    int power = 0;
    for (const BuildRef& item : GetCurAreaById(kKitchenArea, chapter)) {
        // Each built item needs a kitchen row for its level in that chapter, since the result is
        // dereferenced. Powers 5 and 7 beside an unbuilt item make 12.
        if (item->level > 0) power += FacilityTables::GetKitchen(item->id, item->level, chapter)->power;
    }
    return power;
}

// The reference is to the entry in areaData, so edits land in the record itself. If the first call
// asks for 4 and a later one for 6, both get the same 4 records.
ChairEffs& BuildUpgradeMgr::GetCurAreaItem(int areaIndex, int length) {
    if (ChairEffs* saved = areaData->areaDic.Find(areaIndex)) return *saved;
    ChairEffs& items = areaData->areaDic[areaIndex];
    while (std::ssize(items) < length) items.push_back(std::make_shared<ChairEff>(ChairEff{.curLevel = 1}));
    return items;
}

// Covers only areas that already have records. With type 2 effects of 3 in a dining area and 5 in
// the kitchen, the sum is 3.
float BuildUpgradeMgr::GetAllGoodCommentNum() const {
    float sum = 0;
    for (const auto& [areaIndex, items] : areaData->areaDic) {
        for (const auto& item : items) {
            if (areaIndex != kKitchenArea && item->type == kFillsReviewBox) sum += item->effect;
        }
    }
    return sum;
}

}  // namespace economy
