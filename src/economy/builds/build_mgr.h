// The registry of the current chapter's builds: their levels, the stars those are worth, and the places for customers.
// It takes no money; economy/purchases does.
#pragma once

#include "economy/builds/build_tables.h"
#include "economy/ids.h"
#include "framework/save/records/builds.h"

namespace economy {

/// The saved record itself, unless it stands for one position of a build: those are copies.
using BuildRef = std::shared_ptr<BuildDataModel>;
using Builds = std::vector<BuildRef>;
using Positions = RecordList<BuildComModel>;

/// Each customer carries one, so that only somebody who was given a place can give one back.
enum class CustomerPlace { None, Held, Returned };

class BuildMgr : public BuildTables {
public:
    static constexpr std::array speBuildIds{APPConst::sytId, APPConst::cfId, APPConst::csId};
    /// Stalls by type, but in no list or count of stalls.
    static constexpr std::array nTStall{APPConst::kejId, APPConst::btId};
    static constexpr std::array udpateHideBuild{APPConst::kcId};
    /// The seat builds. A seat type is an index into this.
    static constexpr std::array diningAreaIds{APPConst::elSeatId, APPConst::ltSeatId, APPConst::btSeatId,
                                              APPConst::ptSeatId};
    static constexpr int kBasePlaces = 6;
    static constexpr int kRestSeats = 8;

    static BuildMgr& State() { return Service<BuildMgr>(); }
    static const OrderedMap<int, BuildRef>& UserBuildDir() { return State().buildSerData->sUserBuildDir; }

    // Entering a chapter.
    /// Runs before the chapter is the current one, but after BuildAreaMgr is bound to it.
    static void InitData(int chatperId);
    /// Runs once the wallet and UIPanelComMgr have followed.
    static void InitOtherData();
    static Positions& AddCommboBuildById(int id, int chapter);

    // Changing levels. Any level is stored: the limits are the buyer's business.
    static void UpgradeBuilding(int id, int level);
    /// The counter, its shelf and the stools that are built.
    static void UpgradeBtBuilding(int level);
    static void UpdateSelectBuild(int id, int level, bool isNote = true);
    /// -1 is one level up, or for a bar stool the bar's level.
    static void UpgradeComBuild(int id, int pos, int speLevel = -1);
    /// Credits that one level's stars, unless the build's area is locked.
    static void UpgradeAddStar(int id, int level);
    static void AddHaveBuild(int id, int level, bool isNote = false);
    /// Nothing ever fills unLockBuildDir, so these only log; the first also raises UnLockBuildEvent with isNote.
    static void UpdateUnlockBuild(int id, int level, bool isNote);
    static int GetMaxUnlockLevelById(int id);
    /// The records are saved with the player record, and the stars are summed at each entry.
    static void SaveBuildData() {}
    static void CalAllStarNum() {}
    /// Credits the places and the stars of whatever already stands in an area that has just opened.
    static void CreditOpenedArea(int areaId);

    // Records. An unknown id is logged and gives null, 0 or -1.
    static BuildRef GetUserBuildDataById(int id);
    static BuildRef GetBuildInfo(int id);
    static int GetUserBuildLevelById(int id);
    static int GetUserBuildPosById(int id);
    static int GetCheckoutCounterLevel() { return GetUserBuildLevelById(APPConst::sytId); }
    static int GetKitchenLevel() { return GetUserBuildLevelById(APPConst::cfId); }
    static bool IsKitChen(int id) { return id == APPConst::cfId; }
    /// Built, and in an open area.
    static bool IsUnlockAreadByBulidID(int buildId);
    static bool GetCurChapterBuild(int id, int chapter);
    static int GetMaxStarNumByChapter(int chapter);

    // Lists, in the registry's order.
    /// Leaves out what is absent, the bar and the vending machine.
    static Builds GetUserBuildDataByType(int type);
    static Builds GetAllBMDByAreaId(int areaId);
    static Builds GetAllBMDByAreaId(int areaId, int chapter);
    static Builds GetUserBuildDataByAreaIndex(int area) { return GetAllBMDByAreaId(area); }
    /// Leaves out what is absent.
    static Builds GetBuildDatasByArea(int areaIndex);

    // Food stalls: never the bar or the vending machine.
    static bool ISNoToSpeStall(int id) { return id != APPConst::kejId && id != APPConst::btId; }
    static bool IsPlayerNewEffByAreaId(const BuildDataModel& bdm);
    static bool IsShowUdpateBuild(int id) { return id == udpateHideBuild[0]; }
    static Builds GetAllUnlockStall();
    static int GetAllUnlockStallNum();
    static int GetAdTargetStallNum() { return GetAllUnlockStallNum(); }
    static int GetAllUnlockStallNumByChapter(int chapter);
    /// In unlock order, those still to be built first.
    static Builds GetOrderStalls();
    /// Shuffled ids of the built stalls, and of the built decorations.
    static std::vector<int> GetRangUnlockStall();
    static std::vector<int> GetRangUnlockBorn();
    static int GetCUStallAverageLevel();
    /// A customer's condition: `level` is a food level, or the vending machine's own.
    static bool IsUnlockStallByStallID(int buildId, int level);
    static std::int64_t GetCurFoodPriceById(int id);
    static int GetCurTeamNumByStallId(int id);
    static int GetCurCanQueueNum(int id);

    // Builds made of positions.
    static const Positions* GetCommboById(int id);
    static int GetCommboBuildLevelById(int id, int pos);
    /// The positions at this level or above.
    static std::vector<int> GetCommboBuildNumById(int id, int level);
    static std::vector<int> GetCanUseCom(int id);
    static std::vector<int> GetLockComData(int id);
    /// 0 while its area is locked.
    static int GetCommboMaxLevelById(int id);
    static int GetCUComAverageLevel(int id);

    // Dining areas.
    /// The chance of a match, in percent.
    static int GetDiningMatchSucRatio(int areaId);
    /// A roll for a look at the locked second floor, or at the locked terrace.
    static bool IsGoElTC();
    static bool IsGoLtTC();
    static bool IsHaveElDecorate();
    static bool IsHaveLTDecorate();

    // Income.
    /// 0 while a chapter loads.
    static std::int64_t GetEffPerMinGetCoin();
    /// A reward of this many minutes' income.
    static std::int64_t GetAddCoinBuffer(int multiple);
    static std::int64_t GetOfflineIncomePerMin();

    // Customer places.
    static int GetRemainSeat() { return State().allUnlockSeatNum - State().occSeatNum; }
    static bool IsHaveMoreSeat(int num) { return GetRemainSeat() - num > 2; }
    /// There is room for a pair.
    static bool IsCreateCSByReamin() { return GetRemainSeat() > 1; }
    /// Admits one customer, room or no room. A holder takes no second place.
    static void TakePlace(CustomerPlace& place);
    static void NewRecycleDiningSeat(CustomerPlace& place, int num = 1, bool isNote = true);
    static void RecycleDiningSeat(int num);
    /// Counters and queues. UIPanelComMgr counts them afresh at each Init.
    static void AddStallPlaces(int num);
    static void ClearStallPlaces() { AddStallPlaces(-State().stallPlaces); }

    // Dining seats.
    static int GetChairType(int id);
    static bool IsChairById(int id) { return GetChairType(id) != -1; }
    static int GetChairNumPerPos(int id) { return id == APPConst::btSeatId ? 1 : 2; }
    static int GetCpOtherIndex(int index) { return index % 2 == 0 ? index + 1 : index - 1; }
    static void ChairUnlockById(int id);
    static void InitChairNum();

    // The reception's rest seats, a pair to each.
    static void InitRestChair();
    static void ResetRestAreaNum() { State().mRestSeats = {}; }
    /// The first that is free, or -1.
    static int GetEnterRestAreaIndex(bool isOccupy);
    static int GetRestAreaNum();
    static int GetOccRestAreaNum();
    static int GetOccRestAreaQueueNum();
    static void ReleaseRestArea(int index) { State().mRestSeats.at(index) = false; }
    static void AddRestAreaSeat(int index);

    std::shared_ptr<BuildSerData> buildSerData = std::make_shared<BuildSerData>();
    /// The most stars that the chapter can give.
    int allStarNum = 0;
    int allUnlockSeatNum = 0;
    int occSeatNum = 0;
    /// The rest seats that are bought.
    std::vector<int> restSeat;
    /// The levels each build has reached in this run.
    OrderedMap<int, std::vector<int>> havaBuildDir;
    OrderedMap<int, BuildRef> unLockBuildDir;

private:
    static void Enrol(const config::BuildInital_Property& row, int chapter);

    /// What the levels found at entry are worth, until the wallet can be told.
    int curAddStarNum = 0;
    int stallPlaces = 0;
    std::array<bool, kRestSeats> mRestSeats{};
};

}  // namespace economy
