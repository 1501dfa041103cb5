/*
 * Drives the saved chain of missions from one table row to the next. InitData loads the row for
 * curMisId, MissionKillUpdate measures it and marks it complete once it is met, and ClaimReward
 * pays and moves on. Id, state and item counts live in the save, while tableData, curMisType and
 * newItemId follow the current row in memory, so setting a new curMisId must be followed by
 * InitData. Each change of state raises MissionUpdate, which the screens listen to.
 */
#include "screens/main/missions/mission_mgr.h"

#include "devtools/m_debug_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/format.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_common_util.h"
#include "framework/save/player_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/analytics/analystic_cola.h"
#include "services/analytics/quor_analystic_mgr.h"

namespace screens {

using config::TaskList_DataBase;

MissionSerData& MissionMgr::Record() const {
    return PlayerDataMgr::Record().GetMissionSerData();
}

void MissionMgr::Init() {
    chapter = PlayerDataMgr::Record().curChapterID;
    InitData();
    Events().TriggerEvent(EventKey::MissionUpdate);
}

void MissionMgr::InitData() {
    const int id = Record().curMisId;
    tableData = config::FindRow(TaskList_DataBase::All(), [id](const auto& row) { return row.ID == id; });
    // No row means that the chain is over. The null tableData then keeps BeginMis, ClaimReward and
    // the regular check from doing anything.
    if (!tableData) {
        Record().curMisId = -1;
        curMisType = NewMissionType::NUll;
        return SetState(kClaimed);
    }
    curMisType = static_cast<NewMissionType>(tableData->TaskType);
    // The set isn't part of the save, so it is filled on loading as well; without it AddNewItemNum
    // would ignore the item.
    if (curMisType == NewMissionType::Item2) newItemId.insert(tableData->TaskParam[0]);
}

void MissionMgr::RegiestEvent() {
    // Dropping the old registration first lets this be called again without the check running
    // twice per event.
    Events().RemoveListening(this);
    Events().RegisterEvent(EventKey::MissionKillUpdate, this, &MissionMgr::MissionKillUpdate);
    MissionKillUpdate();
}

void MissionMgr::MissionKillUpdate(const Payload& arg) {
    // An empty payload casts to null and lets the check run; only a different kind of mission
    // skips it.
    if (const auto* type = std::any_cast<NewMissionType>(&arg); type && *type != curMisType) return;
    // Halfway through a chapter change, the old row must not be measured against the new restaurant.
    if (chapter != PlayerDataMgr::Record().curChapterID) return;
    if (tableData && GetCurMissionState() != kComplete) GetNewMissionSchedule(curMisType, tableData->TaskParam);
}

void MissionMgr::SetState(int state) {
    // Stored before the event, because listeners read the state back.
    Record().curMissionState = state;
    Events().TriggerEvent(EventKey::MissionUpdate);
}

void MissionMgr::BeginMis(int id) {
    if (!tableData) return;
    Record().curMisId = id;
    SetState(kActive);
    // Measured at once, so a mission whose goal is already reached goes from active to complete in
    // the same call.
    MissionKillUpdate();
}

void MissionMgr::CompleteMis() {
    // MissionNode answers MissionUpdate by measuring again, which leads back here. Without this
    // test the two would keep setting each other off.
    if (GetCurMissionState() != kComplete) SetState(kComplete);
}

bool MissionMgr::ClaimReward() {
    if (!tableData || GetCurMissionState() != kComplete) return false;
    // Kept because GetAward replaces tableData. After claiming 7, the events below must report 7
    // and not the row that follows.
    const int claimed = tableData->ID;
    for (const auto& [item, amount] : UICommonUtil::GetSplitArr(tableData->Reward)) {
        economy::Wallet().AddItem(item, amount, true, false);
    }
    GetAward();
    if (chapter == 1) services::AnalysticCola::Instance().HandleTaskEvent(claimed);
    services::QuorAnalysticMgr::Instance().SendEvent(services::AnalysticEvent::event_task, "task_num",
                                                     Format("task_{0}_{1}", chapter, claimed));
    return true;
}

void MissionMgr::GetAward() {
    SetState(kClaimed);
    // Before NextMission, which measures straight away: a second Item2 mission in a row would
    // otherwise start with the gains of the first.
    if (curMisType == NewMissionType::Item2) ClearNewItemNum();
    NextMission();
}

void MissionMgr::NextMission() {
    UpdateNextMissionData();
    BeginMis(Record().curMisId);
}

void MissionMgr::UpdateNextMissionData() {
    // Gaps in the ids are fine: with no row 8, mission 7 is followed by 9. A finished chain stays
    // at -1; without the test for a positive id, rows above -1 would match and start it over.
    if (const int id = Record().curMisId; id > 0) {
        const auto next = config::FindRow(TaskList_DataBase::All(), [id](const auto& row) { return row.ID > id; });
        Record().curMisId = next ? next->ID : -1;
    }
    InitData();
}

void MissionMgr::SetMissionId(int id) {
    Record().curMisId = id;
    InitData();
    BeginMis(id);
}

MissionSchedule MissionMgr::GetNewMissionSchedule(NewMissionType missType, const config::Ints& param) {
    devtools::ComLog("{} {}", static_cast<int>(missType), fmt::join(param, " "));
    const MissionSchedule schedule = MeasureMission(missType, param);
    if (schedule.isMet && missType == NewMissionType::Build3) newItemId.clear();
    if (schedule.isMet) CompleteMis();
    return schedule;
}

MissionMgr::Progress MissionMgr::GetNewMissionSch() {
    if (!tableData) return {};
    auto [current, target, isMet] = GetNewMissionSchedule(curMisType, tableData->TaskParam);
    // What was measured can fall again, as when items are spent. A complete mission at 18 of 25
    // still reads 25/25.
    if (GetCurMissionState() == kComplete) current = target;

    const auto written = [&](double number) {
        if (curMisType == NewMissionType::Item2) return NumberConvert::ConvertBigIntegerToFloat(BigInteger(number));
        return FormatNumber(number, "f0");
    };
    // Times are to be brought down, so their bar fills as they near the target.
    const bool isTime = curMisType == NewMissionType::ZDT3 || curMisType == NewMissionType::Bar;
    // For a time target of 10 and a current time of 20 the bar is half full; for a count of 18 out
    // of 25 it stands at 0.72.
    const double fraction = isTime ? target / current : current / target;
    return {written(current) + "/" + written(target), Clamp01(static_cast<float>(fraction))};
}

void MissionMgr::AddMissItemNum(int id, const BigInteger& num) {
    AddNewItemNum(id, num);
    AddTotalItem(id, num);
}

void MissionMgr::AddTotalItem(int id, const BigInteger& num) {
    Record().totalItemNum[id] += num;
}

void MissionMgr::AddNewItemNum(int id, const BigInteger& num) {
    // Counts only the item that an Item2 mission asks for, and nothing gained during the guide.
    // The running total in AddTotalItem has no such limits.
    if (curMisType != NewMissionType::Item2 || !newItemId.contains(id) || GuideMgr::Instance().isGuideIng) return;
    if (chapter != PlayerDataMgr::Record().curChapterID) return;
    if (isOpenLog) LogError(num.ToString() + " ");
    Record().newItemNum[id] += num;
    MissionKillUpdate(NewMissionType::Item2);
}

}  // namespace screens
