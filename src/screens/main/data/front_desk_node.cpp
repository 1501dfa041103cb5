/*
 * Shows how many seats are taken and places that text to suit the front desk's level. Both updates
 * run once at the start and remember the values they last acted on, so a repeat with nothing new
 * does no further work on the scene.
 */
#include "screens/main/data/front_desk_node.h"

#include "economy/builds/build_mgr.h"
#include "economy/placed/main_space.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "scene/helpers/local_common_util.h"

namespace screens {

using namespace economy;

void FrontDeskNode::Bind(Fields& fields) {
    BIND(remainWaitNum, txtNode, zatPoss1, zatPoss2);
}

void FrontDeskNode::OnStart() {
    Events().RegisterEvent(EventKey::CommonEvent, this, &FrontDeskNode::UpdateFrontDeskData);
    Events().RegisterEvent(EventKey::SelectBuildEvent, this, &FrontDeskNode::SelectBuildEvent);
    UpdateData();
    SelectBuildEvent();
}

void FrontDeskNode::OnDisable() {
    Events().RemoveListening(this);
}

void FrontDeskNode::UpdateData() {
    if (!MainSpace::Instance) return;
    const int seats = BuildMgr::State().allUnlockSeatNum, free = BuildMgr::GetRemainSeat();
    // With 20 seats and 3 free this reads 17/20.
    remainWaitNum->SetText(Format("{0}/{1}", seats - free, seats));
    // Stores the new count and compares the old one in a single step. The desk is looked up only
    // after a change.
    if (std::exchange(lastRemainSeat, free) == free) return;

    const auto desk = MainSpace::Instance->ItemAt(BuildType::kDecoration, BuildMgr::GetAdornIndexById(APPConst::zdtId));
    const Handle<Node> box = desk->GetShowOneLevelBuildBox();
    // Two or more free seats take the `SeatsFull` display away; one or none brings it up, unless
    // no seat is unlocked at all.
    if (free > 1) {
        scene::LocalCommonUtil::RecycleCBBData(scene::BBType::SeatsFull, box->Id());
    } else if (seats > 0) {
        scene::LocalCommonUtil::ShowBB(scene::BBType::SeatsFull, box, box->Id(), 0);
    }
}

void FrontDeskNode::SelectBuildEvent() {
    const int level = BuildMgr::GetUserBuildLevelById(APPConst::zdtId);
    const int chapter = PlayerDataMgr::Record().curChapterID;
    if (level == lastzdtLevel && chapter == lastChapter) return;
    lastzdtLevel = level;
    lastChapter = chapter;
    const std::vector<Vec3>& places = chapter == 1 ? zatPoss1 : zatPoss2;
    // Levels count from 1 and places from 0, so level 3 uses places[2]. A level of 0, or one past
    // the end of the list, leaves the text where it is.
    if (level >= 1 && level <= std::ssize(places)) txtNode->SetLocalPosition(places[level - 1]);
}

}  // namespace screens
