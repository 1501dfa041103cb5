// The current chapter's chain of missions. One is current; it is checked every second until it is complete.
#pragma once

#include <set>

#include "framework/base/event_manager.h"
#include "framework/base/singleton.h"
#include "framework/save/records/progress.h"
#include "screens/main/missions/mission_rules.h"

namespace screens {

class MissionMgr : public SingleClass<MissionMgr> {
public:
    /// The saved states. A finished chain stays at kClaimed.
    static constexpr int kActive = 0, kComplete = 1, kClaimed = 3;

    struct Progress {
        /// "18/25"
        std::string text;
        float fraction = 0;
    };

    void Init() override;
    /// Starts listening for the scene's tick.
    void RegiestEvent();
    /// Checks the mission, unless the payload names another kind.
    void MissionKillUpdate(const Payload& arg = {});

    /// Pays the reward of a complete mission and moves on. False if there is none to claim.
    bool ClaimReward();
    /// Moves on without paying.
    void GetAward();
    void CompleteMis();
    /// The developer's jump.
    void SetMissionId(int id);

    /// Measures a mission, and completes the current one if it is met.
    MissionSchedule GetNewMissionSchedule(NewMissionType missType, const config::Ints& param);
    /// The same for the current mission, ready to show.
    Progress GetNewMissionSch();

    /// The wallet reports every gain.
    void AddMissItemNum(int id, const BigInteger& num);
    BigInteger GetNewItemNum(int id) const { return Record().newItemNum.Get(id); }
    BigInteger GetGrandTotalItem(int id) const { return Record().totalItemNum.Get(id); }
    void ClearNewItemNum() { Record().newItemNum.clear(); }

    int GetCurMissionState() const { return Record().curMissionState; }
    static int GrandTotalDayNum() { return 10; }
    static bool IsActive() { return true; }

    /// None once the chain is finished.
    config::RowPtr<config::TaskList_Property> tableData;
    NewMissionType curMisType = NewMissionType::NUll;
    bool isOpenLog = false;

private:
    MissionSerData& Record() const;
    void InitData();
    void BeginMis(int id);
    void NextMission();
    void UpdateNextMissionData();
    void SetState(int state);
    void AddNewItemNum(int id, const BigInteger& num);
    void AddTotalItem(int id, const BigInteger& num);

    /// The chapter that `tableData` is from.
    int chapter = -1;
    std::set<int> newItemId;
};

}  // namespace screens
