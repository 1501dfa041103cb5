/*
 * Fills the panel from MissionMgr's current row and answers its two buttons. UpdateData runs on
 * every show and again after a claim, so the panel moves on to the next mission by itself and
 * closes when the chain has ended. Paying is left to MissionMgr and finding the place to
 * GoToMission.
 */
#include "screens/main/missions/mission_panel.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_common_util.h"
#include "screens/main/missions/mission_destination.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/widgets/award_grid.h"

namespace screens {

void MissionPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Schedule_img, schedule_text, Desc_text, GetAward_btn, NoFashion_btn, awardGrids, fashionTag);
}

void MissionPanel::OnInit() {
    GetAward_btn->onClick.Add(this, &MissionPanel::GetAwardClick);
    NoFashion_btn->onClick.Add(this, &MissionPanel::NoFashionClick);
}

void MissionPanel::UpdateData() {
    MissionMgr& missions = MissionMgr::Instance();
    if (!missions.tableData) return Close();

    // Measuring may complete it, so that comes before the buttons.
    const MissionMgr::Progress progress = missions.GetNewMissionSch();
    const int state = missions.GetCurMissionState();
    if (isOpenDebug) {
        LogError(
            fmt::format("{} {}  {}", progress.text, progress.fraction, fmt::join(missions.tableData->TaskParam, ",")));
    }
    GetAward_btn->node->SetActive(state == MissionMgr::kComplete);
    fashionTag->SetActive(state == MissionMgr::kComplete);
    // The two buttons exclude each other, and in the claimed state neither shows.
    NoFashion_btn->node->SetActive(state == MissionMgr::kActive);
    schedule_text->SetText(progress.text);
    Schedule_img->SetFill(progress.fraction);
    Desc_text->SetText(GetNewMissionContent(*missions.tableData) + " (" + progress.text + ")");

    std::vector<economy::AwardData> awards;
    // Split by the same call that ClaimReward pays from, so what is shown is what is given.
    for (const auto& [item, amount] : UICommonUtil::GetSplitArr(missions.tableData->Reward))
        awards.push_back({item, amount});
    ShowAward(awardGrids, awards);
}

void MissionPanel::GetAwardClick() {
    // A tap with nothing complete to claim changes nothing.
    if (!MissionMgr::Instance().ClaimReward()) return;
    UpdateData();
    Events().TriggerEvent(EventKey::MissionUpdate);
}

void MissionPanel::NoFashionClick() {
    // Closed first, so that it doesn't cover the spot the camera glides to or the staff panel that
    // may open.
    Close();
    if (const auto row = MissionMgr::Instance().tableData) GoToMission(*row);
}

}  // namespace screens
