// The rose leaderboard: the rivals and their names, the player's rank and its rewards, and the profile pictures.
#pragma once

#include <set>
#include <span>

#include "config/tables/chapters.h"
#include "config/tables/ranking.h"
#include "framework/base/singleton.h"
#include "framework/language/device_language.h"
#include "framework/save/records/profile.h"

namespace screens {

/// What ShowNewHeadIcon carries, if anything.
using HeadIconRow = config::RowPtr<config::PlayerHeadIcon_Property>;

/// The column of a DefaultName row for that language.
const std::string& DefaultNameOf(const config::DefaultName_Property& row, DeviceLanguage language);

class RobotDataMgr : public SingleClass<RobotDataMgr> {
public:
    static constexpr int kShown = 50;
    static constexpr std::int64_t kAwardPeriod = std::int64_t{3} * 24 * 3600;
    /// RankAwardData types.
    static constexpr int kDiamonds = 1, kBoost = 2;
    /// PlayerHeadIcon types.
    static constexpr int kForCustomer = 1, kForStaff = 3, kForOffers = 4;

    void Init() override { Sort(); }
    static PlayerInfo& Info();

    /// The top fifty, named. The list is the caller's own; the rivals in it are the saved ones.
    RecordList<RobotData> Robots();
    /// False if the player is below every rival, and `number` is only a rough figure.
    bool GetPlayerRank(int playerRoseCount, int& number) const;

    void IncreasePlayerRoseCount(int num);
    /// One minute of play. Every half hour of it, up to the day's last such minute, the rivals gain.
    void CountOnlineMinute(int minuteLimit);
    void RobotsGetOnlineRoseCount();
    void RobotsGetOfflineRoseCount(int maxCount);
    /// At a change of day. It adds no roses.
    void IncreaseRoseCountPerDay();

    /// Seconds until the period ends; the reward is due once this reaches 0.
    static std::int64_t SecondsToAward();
    static bool IsAwardDue() { return SecondsToAward() <= 0; }
    /// Begins a period at today's midnight.
    static void RestartPeriod();
    /// It begins after now, so the clock has been turned back.
    static bool IsPeriodInTheFuture() { return SecondsToAward() > kAwardPeriod + 1; }
    static RecordList<RankAwardData>& PendingAwards();
    /// The pending rewards, worked out for this rank first if the period has ended and there are none.
    RecordList<RankAwardData>& GetAwardDatas(int number);
    void GetRankAward(int rank);
    void SetAward(const std::shared_ptr<RankAwardData>& data);
    /// Pays what is pending, and begins the next period.
    void ClaimAwards();

    /// Fills the pools of free names in the player's language.
    void InitRobotNameList();
    /// The names of that language that no rival has.
    const std::vector<std::string>& FreeNames() const { return defaultList; }
    /// True if it is taken.
    bool CheckPlayerName(std::string_view name) const;
    /// True if it isn't allowed.
    static bool NameRegulation(std::string_view name);

    /// Announces the picture that these values earn, or that there is none.
    void GetIconByType(int type, const std::vector<int>& arr);
    void AddNewPlayerIcon(const PlayerIconData& data);
    static bool IconIsNew();

    /// The leaderboard is open. Nothing is gained until it is.
    bool rankUnlock = false;
    /// The rivals have changed since they were last listed.
    bool refresh = false;

private:
    static RecordList<RobotData>& Rivals();
    /// More roses first.
    static bool SortList(const std::shared_ptr<RobotData>& x, const std::shared_ptr<RobotData>& y);
    /// The band whose bound is above `roseCount`, or the last.
    static config::RowPtr<config::RankRule_Property> GetIndex(int roseCount);
    void Sort();
    void GiveRoses(int low, int end);
    void InitInRankListRobotName(const RecordList<RobotData>& shown);
    std::string DrawName();

    std::set<std::string, std::less<>> robotNames;
    std::vector<std::string> defaultList, globaList;
    DeviceLanguage namesLanguage{};
};

}  // namespace screens
