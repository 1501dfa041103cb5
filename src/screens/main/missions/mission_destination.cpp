/*
 * Turns a mission's kind and first parameter into something to look at: a box in the scene that
 * the camera glides to and a bubble marks, or the staff panel. GoToMission chooses the case, and
 * BoxThatOpens decides whether a build is reached by its own box or by its area's. A build or an
 * area that can't be found gives a null box, and PointAt then leaves camera and bubble alone.
 */
#include "screens/main/missions/mission_destination.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/placed/build_area.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/camera/camera_moves.h"
#include "scene/helpers/local_common_util.h"
#include "screens/main/data/data_mgr_panel.h"
#include "screens/main/missions/mission_rules.h"

namespace screens {
namespace {

namespace APPConst = config::APPConst;
using economy::BuildMgr;

constexpr float kGlideSeconds = 0.5f;
constexpr int kPointerBubble = 6;

void PointAt(Handle<Node> box) {
    if (!box) return;
    Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{box->Position(), kGlideSeconds});
    scene::LocalCommonUtil::ShowBB(kPointerBubble, box, box->Id(), 0);
}

Handle<Node> AreaBox(int areaId) {
    return economy::BuildArea::Instance ? economy::BuildArea::Instance->GetAreaBoxTfById(areaId) : nullptr;
}

Handle<Node> OwnBox(const economy::BuildRef& build) {
    // The lookup takes a position one lower than the saved one: pos 3 asks for 2.
    return build ? scene::LocalCommonUtil::GetBuildBoxTfByType(build->type, build->pos - 1) : nullptr;
}

/// Of a build of several positions, the one that the mission wants next.
int PositionFor(NewMissionType kind, int buildId) {
    // A build without positions is pointed out as a whole.
    const economy::Positions* positions = BuildMgr::GetCommboById(buildId);
    if (!positions) return economy::kWholeBuild;
    const economy::BuildComModel* wanted = nullptr;
    // With levels 2, 5, 5, 0, a Build4 mission gets the fourth position, the first still at level
    // 0. Other kinds get the second, since a later equal level doesn't replace an earlier one.
    for (const auto& position : *positions) {
        // One to set out, or the furthest on.
        const bool better = kind == NewMissionType::Build4 ? !wanted && position->level == 0
                                                           : !wanted || position->level > wanted->level;
        if (better) wanted = position.get();
    }
    return wanted ? wanted->pos : economy::kWholeBuild;
}

/// Furniture is bought from its area's panel, so that is what to tap, and the panel opens on it.
Handle<Node> BoxThatOpens(int buildId, NewMissionType kind = NewMissionType::NUll) {
    const economy::BuildRef build = BuildMgr::GetUserBuildDataById(buildId);
    // These have a box of their own to tap, so nothing is pointed out in an area's panel. A
    // missing build goes the same way and comes out as null.
    if (!build || build->areaIndex == 0 || buildId == APPConst::zdtId) return OwnBox(build);
    // Has to be told before the player taps, because the panel that opens is to show this build.
    economy::BuildUpgradeMgr::Instance().PointOut(buildId, PositionFor(kind, buildId));
    // In this area the box of the dzId build is tapped in place of the area's, though the build
    // pointed out is still the mission's.
    if (build->areaIndex == APPConst::wcAreaId) return OwnBox(BuildMgr::GetUserBuildDataById(APPConst::dzId));
    return AreaBox(build->areaIndex);
}

void SayIfTheBarMustWait() {
    // Both are needed: the area open and its wcId build present. Either one missing brings up the
    // tip.
    const bool hasToilets = economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(APPConst::wcAreaId) &&
                            BuildMgr::GetCommboById(APPConst::wcId);
    if (!hasToilets) TipCommonTool::Instance().ShowTip(3, 13, LanguageMgr::GetTranstion(38, 11));
}

}  // namespace

void GoToMission(const config::TaskList_Property& mission) {
    using enum NewMissionType;
    const auto type = static_cast<NewMissionType>(mission.TaskType);
    const int subject = mission.TaskParam[0];
    // Only a tip. The trip goes on, and the camera still moves to the box.
    if (type == Build3 && subject == APPConst::btId) SayIfTheBarMustWait();
    switch (type) {
        case Build1:
        case Build2:
        case Build3:
        case Build4:
        case Build5:
        case Build6: return PointAt(BoxThatOpens(subject, type));
        case ZDT1:
        case ZDT2:
        case ZDT3: return PointAt(BoxThatOpens(APPConst::zdtId));
        case FBJ1:
        case FBJ2:
        // No kind is passed here, so PositionFor takes the position with the highest level.
        case FBJ3: return PointAt(BoxThatOpens(APPConst::kejId));
        case Bar: return PointAt(BoxThatOpens(APPConst::btId));
        case Area1:
        case Area2: return PointAt(AreaBox(subject));
        case Staff1:
        case Staff2:
            return UIMgr::ShowPanel<DataMgrPanel>(
                DataMgrPanelData{.index = DataMgrPanelData::kStaff, .param = subject});
        // The parameter of this kind is a skill type and not a staff id, so the list opens without
        // picking anyone.
        case Staff3: return UIMgr::ShowPanel<DataMgrPanel>(DataMgrPanelData{.index = DataMgrPanelData::kStaff});
        default: return;
    }
}

}  // namespace screens
