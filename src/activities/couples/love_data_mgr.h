// The couples handbook: which couples can be met, which are collected, and the pop-ups that announce them.
#pragma once

#include <deque>

#include "config/tables/activities.h"
#include "framework/base/singleton.h"
#include "framework/save/records/customers.h"

namespace customers {
class CustomerNor;
}

namespace activities {

using LoveEntry = std::shared_ptr<framework::LoveTypeModel>;

class LoveDataMgr : public SingleClass<LoveDataMgr> {
public:
    /// At most this many couples wait to be met at once.
    static constexpr int kCanUnlockLimit = 3;

    /// On creation and on every chapter change: rebuilds the lists and the chapter's couple bonuses.
    void Init() override;
    void InitDataList();

    /// Both partners are unlocked customers. A placeholder row never is.
    static bool IsCanUnlock(const config::LoveMap_Property& row);
    static bool IsCanUnlock(int id);
    void GetAllBuff() const;

    /// A customer who has just taken a number. True if a couple can now be met because of them.
    bool UnlockNewLoveHandBook(const customers::CustomerNor& cn);
    /// The same, by variant.
    bool UnlockNewLoveHandBook(int id, int index);
    /// A couple that has finished dining. True when they were collected before, or are collected now and their pop-up
    /// waits; false when they aren't collected, or are and their pop-up shows at once, which leaves the match to
    /// chance.
    bool ShowLoveTypePanel(const customers::CustomerNor& cn, const customers::CustomerNor& cp);
    bool ShowLoveTypePanel(std::array<int, 2> one, int oneMood, std::array<int, 2> other, int otherMood);
    void LoveHandBookUnlock();
    /// Shows the waiting pop-ups of this chapter, one at a time, while fewer than two sheets or dialogs show.
    void CheckLoveDataQueue();

    /// An id that the chapter doesn't have counts as unlocked.
    bool IsUnlock(int id) const;
    bool IsNew() const;
    void Clear();
    void RemoveNewLove(const LoveEntry& entry);
    void AddIntoDic(int chapterId, const LoveEntry& entry);
    /// Entries are the saved objects themselves, so this only puts back one that was replaced.
    void SetData(const LoveEntry& entry);
    LoveEntry GetLoveTypeModel(int id) const;
    /// Unlocked by id, then can-unlock by id, then locked.
    std::vector<LoveEntry> GetOrderUnlockList();
    void UnlockAllHandBook();
    void SortList(const LoveEntry& entry);
    /// The table row of an entry of the current chapter.
    static config::RowPtr<config::LoveMap_Property> RowOf(const framework::LoveTypeModel& entry);

    std::vector<LoveEntry> DataList() const;
    const std::vector<LoveEntry>& canUnlockList() const { return canUnlock; }
    const std::vector<LoveEntry>& unlockList() const { return unlocked; }
    const std::vector<LoveEntry>& lockList() const { return locked; }
    /// Variants that took a number while the can-unlock list was full.
    const std::vector<std::array<int, 2>>& waitingCustomers() const { return customers; }
    int QueuedPopUps() const { return static_cast<int>(dataQueue.size()); }

private:
    struct QueuedPopUp {
        int chapter;
        LoveEntry entry;
    };

    bool AddCanUnlock(const LoveEntry& entry);
    /// True when the pop-up waits.
    bool Unlock(LoveEntry entry, const config::LoveMap_Property& row);
    static bool CanShowPopUp();
    static void ShowPopUp(const LoveEntry& entry);

    std::vector<LoveEntry> canUnlock, unlocked, locked;
    std::vector<std::array<int, 2>> customers;
    std::deque<int> canUnlockIndexs;
    /// By chapter; kept for the whole run.
    OrderedMap<int, std::vector<LoveEntry>> unlockListDic;
    std::deque<QueuedPopUp> dataQueue;
};

}  // namespace activities
