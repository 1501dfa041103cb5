/*
 * Keeps the strip in step with MissionMgr. MissionUpdate and LanguageChange renew the marks and
 * the description, while MissionKillUpdate renews only the progress that follows the description
 * in brackets.
 */
#include "screens/main/missions/mission_node.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_mgr.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/missions/mission_panel.h"

namespace screens {

void MissionNode::Bind(Fields& fields) {
    BIND(missObj, beginObj, fashionObj, onClickBtn, taskContent);
}

void MissionNode::OnStart() {
    Events().RegisterEvent(EventKey::MissionUpdate, this, &MissionNode::MissionUpdateEvent);
    Events().RegisterEvent(EventKey::LanguageChange, this, &MissionNode::MissionUpdateEvent);
    Events().RegisterEvent(EventKey::MissionKillUpdate, this, &MissionNode::MissionKillUpdate);
    Events().RegisterEvent(EventKey::UIAni, this, &MissionNode::UIAniMove);
    onClickBtn->onClick.Add(this, [] { UIMgr::ShowPanel<MissionPanel>(); });
    // Fills the strip now, without waiting for the first event.
    MissionUpdateEvent();
}

void MissionNode::MissionUpdateEvent() {
    const MissionMgr& missions = MissionMgr::Instance();
    const int state = missions.GetCurMissionState();
    missObj->SetActive(missions.tableData && state != MissionMgr::kClaimed);
    beginObj->SetActive(state == MissionMgr::kActive);
    fashionObj->SetActive(state == MissionMgr::kComplete);
    // Stored so that the regular check can put new progress behind it without translating the
    // sentence again.
    if (missions.tableData) content = GetNewMissionContent(*missions.tableData);
    MissionKillUpdate();
}

void MissionNode::MissionKillUpdate() {
    MissionMgr& missions = MissionMgr::Instance();
    if (missions.GetCurMissionState() == MissionMgr::kClaimed) return;
    // Measuring may complete the mission, which raises MissionUpdate and so switches the marks
    // too.
    schedule = missions.GetNewMissionSch().text;
    taskContent->SetText(content + "(<color=#519F87>" + schedule + "</color>)");
}

void MissionNode::UIAniMove(int arg) {
    // Other values of the argument leave the strip as it is.
    if (arg == 0 || arg == 1) node->SetActive(arg == 1);
}

}  // namespace screens
