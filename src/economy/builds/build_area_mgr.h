// Which areas are open and which covers are gone, and whose turn it is among the stalls and the areas.
// It takes no money; economy/purchases does.
#pragma once

#include "config/tables/areas.h"
#include "framework/base/singleton.h"
#include "framework/save/records/areas.h"

namespace economy {

/// The two unlock orders, as the StallUnlockOrder table numbers them.
enum CanUnlockAreaType : int { StallAreaType = 1, OtherAreaType = 2 };

using AreaRef = std::shared_ptr<BuildAreadInfo>;

class BuildAreaMgr : public SingleClass<BuildAreaMgr> {
public:
    /// A BuildAreadInfo's `type`.
    static constexpr int kArea = 0, kMask = 1;
    /// The order of whatever is open from the start, and the order once nothing is left.
    static constexpr int kFirstOrder = -1, kOrdersDone = 100;

    void Init() override;
    /// Does nothing for the chapter that is already bound.
    void InitData(int chatper);

    // Orders. UpdateUnLockOrder is raised whenever the signs of what can be built must be put up again.
    int GetUnlockOrderByType(int type) const;
    void UpdateUnlockOrderByType(int type, int order);
    void SetNextOrderData(int type, int curOrder, bool isSendNote, int chatper = -1);
    void AddCanUnlockAreaData(int type, int id) { buildAreaSer->areaCanUnlock_[type].push_back(id); }
    /// Ticks the id off, and opens the next order if it was the last.
    void UpdateCanUnlockArea(int type, int id);
    /// A copy, because listeners change the list.
    std::vector<int> GetCanUnLock(int type) const { return buildAreaSer->areaCanUnlock_.Get(type); }
    bool ISCanUnLockData(int type, int id) const;
    int GetCanUnlockBuildNum(int type) const { return static_cast<int>(GetCanUnLock(type).size()); }

    // Covers. One that doesn't exist counts as gone.
    static std::vector<int> GetAreaIdByMask(int id);
    /// It is the turn of every area under it.
    bool IsCanUnLockAreaMask(int id) const;
    bool GetBuildMaskIsUnLock(int id) const { return GetBuildMaskIsUnLock(id, buildAreaSer->sBuildAreaMash); }
    static bool GetBuildMaskIsUnLock(int id, const OrderedMap<int, bool>& masks) { return masks.Get(id, true); }

    // Areas. One without a row, like the stall hall, counts as open.
    bool GetIsUnLockAreaById(int areaId) const;
    static bool GetIsUnLockAreaByChapter(int areaId, int curChapter);
    /// The open areas before and after this one, or -1.
    std::array<int, 2> GetBoundAreas(int areaId) const;
    std::vector<AreaRef> GetAllAreaInfo() const;
    std::vector<AreaRef> GetShowAllAreaInfo() const;
    /// In unlock order, the locked ones first.
    std::vector<AreaRef> GetOrderArea() const;
    static config::RowPtr<config::BuildArea_Property> GetBpTable(int id);

    /// Removes a cover (kMask), or opens an area (kArea) along with its cover.
    void TriggerUnlockArea(int type, int id);
    /// Does nothing while the area's cover stands. Opening credits the area's places and stars.
    void UpdateAreaData(int id, bool isUnLock);
    void UpdateBuildMaskData(int id, bool isUnLock, bool isNote);
    /// The record is saved with the player record.
    void SaveData() {}

    std::shared_ptr<BuildAreaSer> buildAreaSer;
    int curChatper = -1;
};

}  // namespace economy
