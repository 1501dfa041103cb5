/*
 * Sorts the chapter's couples into unlocked, can-unlock and locked lists, and moves them along as
 * customers are unlocked and couples dine. Entries are shared with the save record, so setting a
 * flag on one changes the record too. Saved entries are paired with table rows by position, so
 * both must keep the same order. When the can-unlock list is full, newcomers wait in `customers`
 * and ready rows in `canUnlockIndexs`; collecting a couple frees a place and draws on both. A
 * pop-up that can't show at once waits in `dataQueue` until `CheckLoveDataQueue` finds its chapter
 * current.
 */
#include "activities/couples/love_data_mgr.h"

#include "activities/couples/new_hand_book_panel.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_nor.h"
#include "devtools/m_debug_mgr.h"
#include "economy/wallet/love_map_attribute.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "services/rating/praise_guide_mgr.h"

namespace activities {

using config::LoveMap_DataBase;
using config::LoveMap_Property;
using customers::CusType;
using framework::LoveTypeModel;

namespace {

using Variant = std::array<int, 2>;

bool GetOrderUnlockHandbook(const LoveEntry& a, const LoveEntry& b) {
    return a->id < b->id;
}

// The count is tested first, as a shorter condition can't be indexed. Both numbers must agree: {3,
// 1} names variant 1 of id 3 but not variant 2.
bool Names(const config::Ints& condition, Variant variant) {
    return condition.Count() >= 2 && condition[0] == variant[0] && condition[1] == variant[1];
}

bool IsPlaceholder(const LoveMap_Property& row) {
    return row.typeName.Count() == 0 || row.typeName[0] == -1;
}

// Compares pointers, not ids: two separate objects with the same id count as different entries.
bool Contains(const std::vector<LoveEntry>& list, const LoveEntry& entry) {
    return std::ranges::find(list, entry) != list.end();
}

// `entry` must not refer to an element of `list` itself, since erasing shifts the elements while
// it is still being compared. An absent entry changes nothing.
void Remove(std::vector<LoveEntry>& list, const LoveEntry& entry) {
    std::erase(list, entry);
}

Variant VariantOf(const customers::CustomerNor& cn) {
    return {cn.cm->id, cn.cm->index};
}

framework::RecordList<LoveTypeModel>& Saved() {
    return PlayerDataMgr::Record().GetLoveData(-1).dataList;
}

}  // namespace

void LoveDataMgr::Init() {
    InitDataList();
}

// `unlockListDic` and `dataQueue` are left alone, as they are kept by chapter and have to outlast
// a chapter change.
void LoveDataMgr::InitDataList() {
    canUnlock.clear();
    unlocked.clear();
    locked.clear();
    customers.clear();
    canUnlockIndexs.clear();

    auto& saved = Saved();
    const auto& rows = LoveMap_DataBase::All();
    // Saved entries first, as a longer table would leave them out until the next entry into the chapter.
    const int kept = static_cast<int>(std::min<std::size_t>(saved.size(), rows.Count()));
    for (int at = 0; at < kept; ++at) {
        const LoveEntry& entry = saved[at];
        if (entry->isUnlock) {
            unlocked.push_back(entry);
        } else if (std::ssize(canUnlock) < kCanUnlockLimit) {
            // Readiness is worked out afresh and not taken from the save, as long as there is a
            // place.
            entry->isCanUnlock = IsCanUnlock(entry->id);
            (entry->isCanUnlock ? canUnlock : locked).push_back(entry);
        } else {
            // With the list full, a ready row counts as locked but its position is remembered. If
            // rows 0 to 4 are all ready, 0, 1 and 2 can be met, while 3 and 4 go to
            // `canUnlockIndexs`. The old flag has to be read before the next line clears it.
            if (entry->isCanUnlock || IsCanUnlock(entry->id)) canUnlockIndexs.push_back(at);
            entry->isCanUnlock = false;
            locked.push_back(entry);
        }
    }
    // Rows added to the table since the save get new entries: with 10 saved and 12 rows, positions
    // 10 and 11 are appended, which keeps positions in step.
    for (int at = kept; at < rows.Count(); ++at) {
        const auto entry = std::make_shared<LoveTypeModel>(rows[at].id, false, false, false);
        entry->isCanUnlock = std::ssize(canUnlock) < kCanUnlockLimit && IsCanUnlock(rows[at]);
        (entry->isCanUnlock ? canUnlock : locked).push_back(entry);
        saved.push_back(entry);
    }
    // Has to come last, since it reads the finished `unlocked` list.
    GetAllBuff();
}

bool LoveDataMgr::IsCanUnlock(const LoveMap_Property& row) {
    if (row.triggerConditionId1.Count() < 2 || row.triggerConditionId2.Count() < 2) return false;
    if (row.triggerConditionId1[0] == -1) return false;
    return customers::CustomerLogic::IsUnlock(CusType::Normal, row.triggerConditionId1[0],
                                              row.triggerConditionId1[1]) &&
           customers::CustomerLogic::IsUnlock(CusType::Normal, row.triggerConditionId2[0], row.triggerConditionId2[1]);
}

bool LoveDataMgr::IsCanUnlock(int id) {
    const auto row = LoveMap_DataBase::GetPropertyByID(id);
    return row && IsCanUnlock(*row);
}

void LoveDataMgr::GetAllBuff() const {
    auto& bonuses = economy::LoveMapAttribute::Instance();
    // Clearing comes first because this runs again on every chapter change, and bonuses set up
    // earlier mustn't be counted along with the new ones.
    bonuses.CleanerBuffAtChangeChapter();
    for (const LoveEntry& entry : unlocked) {
        if (const auto row = RowOf(*entry)) bonuses.InitAttribute(*row, entry->isActive);
    }
}

bool LoveDataMgr::UnlockNewLoveHandBook(const customers::CustomerNor& cn) {
    const Variant variant = VariantOf(cn);
    return UnlockNewLoveHandBook(variant[0], variant[1]);
}

bool LoveDataMgr::UnlockNewLoveHandBook(int id, int index) {
    const Variant variant{id, index};
    if (std::ssize(canUnlock) >= kCanUnlockLimit) {
        // Remembered once, however often the variant arrives, so `LoveHandBookUnlock` can try it
        // again when a place is free.
        if (std::ranges::find(customers, variant) == customers.end()) customers.push_back(variant);
        return false;
    }
    const auto& rows = LoveMap_DataBase::All();
    for (int at = 0; at < rows.Count(); ++at) {
        const LoveMap_Property& row = rows[at];
        // The variant may stand on either side of the couple; the partner is whichever condition
        // didn't match. The first row that names the variant settles the result.
        const bool isFirst = Names(row.triggerConditionId1, variant);
        if (!isFirst && !Names(row.triggerConditionId2, variant)) continue;
        const config::Ints& partner = isFirst ? row.triggerConditionId2 : row.triggerConditionId1;
        if (IsPlaceholder(row) || partner.Count() < 2) return false;
        if (!customers::CustomerLogic::IsUnlock(CusType::Normal, partner[0], partner[1])) return false;
        const auto& saved = Saved();
        if (at >= std::ssize(saved)) return false;
        const LoveEntry& entry = saved[at];
        // A couple that is already collected or already waiting also gives true, which lets
        // `LoveHandBookUnlock` drop the variant from its waiting list.
        if (!entry->isUnlock) AddCanUnlock(entry);
        return true;
    }
    return false;
}

// Doesn't test the limit, so callers must make sure there is a place. Refusing entries that are in
// either list keeps each couple from appearing twice.
bool LoveDataMgr::AddCanUnlock(const LoveEntry& entry) {
    if (Contains(unlocked, entry) || Contains(canUnlock, entry)) return false;
    entry->isCanUnlock = true;
    Remove(locked, entry);
    canUnlock.push_back(entry);
    return true;
}

bool LoveDataMgr::ShowLoveTypePanel(const customers::CustomerNor& cn, const customers::CustomerNor& cp) {
    return ShowLoveTypePanel(VariantOf(cn), cn.moodValue, VariantOf(cp), cp.moodValue);
}

bool LoveDataMgr::ShowLoveTypePanel(Variant one, int oneMood, Variant other, int otherMood) {
    for (const LoveEntry& entry : canUnlock) {
        const auto row = RowOf(*entry);
        if (!row) continue;
        // The pair may come in either order. For a row of {2, 1} and {5, 3}, `one` = {5, 3} fails
        // the first test, and the swapped test then matches with `other` = {2, 1}.
        const bool matches = Names(row->triggerConditionId1, one)
                                 ? Names(row->triggerConditionId2, other)
                                 : Names(row->triggerConditionId1, other) && Names(row->triggerConditionId2, one);
        if (!matches) continue;
        // An entry unlocked twice would pay its bonus twice.
        if (std::ranges::count(unlocked, GetLoveTypeModel(row->id)) > 0) {
            LogInfo("  存在相同的恋爱图鉴  ");
            return true;
        }
        const int needed = devtools::Switches().LoveMoodValue(row->id, row->moodValue);
        // Both moods must reach the mark, and equality is enough: with 80 needed, 80 and 80 pass
        // but 95 and 79 don't.
        if (oneMood < needed || otherMood < needed) return false;
        // Returning at once matters, as `Unlock` removes an element from the list this loop is
        // walking.
        return Unlock(entry, *row);
    }
    return false;
}

// By value: the caller's entry lives in the list that this takes it out of.
bool LoveDataMgr::Unlock(LoveEntry entry, const LoveMap_Property& row) {
    entry->isUnlock = entry->isNew = true;
    AddIntoDic(PlayerDataMgr::Record().curChapterID, entry);
    unlocked.push_back(entry);
    Remove(canUnlock, entry);
    // Must follow the removal above, which frees the place that this call fills.
    LoveHandBookUnlock();
    economy::LoveMapAttribute::Instance().UpgradeAttribute(row);
    // An exact match, so the third couple doesn't trigger it again. The list is rebuilt for each
    // chapter, so the count is the chapter's own.
    if (unlocked.size() == 2) {
        LogInfo(" 好评引导 ----- 解锁了第二个恋爱图鉴  ");
        services::PraiseGuideMgr::Instance().ShowPraiseGuidePanel();
    }
    if (CanShowPopUp()) {
        ShowPopUp(entry);
        return false;
    }
    // The chapter is stored with the entry because the player may have moved on before the pop-up
    // can show.
    dataQueue.push_back({PlayerDataMgr::Record().curChapterID, entry});
    return true;
}

void LoveDataMgr::LoveHandBookUnlock() {
    // Waiting variants get the free places before the remembered rows do. One whose partner is
    // still locked stays for a later try. `erase` gives the next element, so only the other branch
    // steps forward.
    for (auto waiting = customers.begin(); waiting != customers.end();) {
        const Variant variant = *waiting;
        if (std::ssize(canUnlock) < kCanUnlockLimit && UnlockNewLoveHandBook(variant[0], variant[1])) {
            waiting = customers.erase(std::ranges::find(customers, variant));
        } else {
            ++waiting;
        }
    }
    const auto& saved = Saved();
    // Takes positions from the front, in table order. With {3, 4} waiting and one place free, 3
    // moves up and 4 stays. A position whose couple has been collected meanwhile is dropped
    // without using a place.
    while (std::ssize(canUnlock) < kCanUnlockLimit && !canUnlockIndexs.empty()) {
        const int at = canUnlockIndexs.front();
        canUnlockIndexs.pop_front();
        if (at < std::ssize(saved) && !saved[at]->isUnlock) AddCanUnlock(saved[at]);
    }
}

bool LoveDataMgr::CanShowPopUp() {
    // A chapter change hides every panel before it leaves; the pop-up waits for the chapter it belongs to.
    if (framework::SceneChangeMgr::Instance().isLoading) return false;
    // The card shows one couple at a time: showing it again would drop the one in it.
    if (UIMgr::IsShowing<NewHandBookPanel>()) return false;
    using enum framework::UILevel;
    return framework::UIPanelManager::Instance().GetDicShowingUIByLayouts({View, Dialog}) < 2;
}

void LoveDataMgr::CheckLoveDataQueue() {
    const int chapter = PlayerDataMgr::Record().curChapterID;
    while (true) {
        // Finds the oldest pop-up of the current chapter; those of other chapters stay queued. The
        // test is repeated on each pass because a panel just shown can block the next.
        const auto mine = std::ranges::find(dataQueue, chapter, &QueuedPopUp::chapter);
        if (mine == dataQueue.end() || !CanShowPopUp()) return;
        LogInfo("Count: " + std::to_string(dataQueue.size()));
        // Copied before the erase destroys the queued element. Erasing before showing also means
        // that a call back into this method can't find the same entry again.
        const LoveEntry entry = mine->entry;
        dataQueue.erase(mine);
        ShowPopUp(entry);
    }
}

void LoveDataMgr::ShowPopUp(const LoveEntry& entry) {
    UIMgr::ShowPanel<NewHandBookPanel>(NewHandBookPanelData::Love(entry));
    Events().TriggerEvent(EventKey::CusRedRoot);
}

bool LoveDataMgr::IsUnlock(int id) const {
    for (const LoveEntry& entry : Saved()) {
        if (entry->id == id) return entry->isUnlock;
    }
    return true;
}

bool LoveDataMgr::IsNew() const {
    // `Find` leaves the map as it is, so a chapter with no list yet simply has nothing new;
    // `AddIntoDic` is what creates lists.
    const auto* list = unlockListDic.Find(PlayerDataMgr::Record().curChapterID);
    return list && !list->empty();
}

void LoveDataMgr::Clear() {
    if (auto* list = unlockListDic.Find(PlayerDataMgr::Record().curChapterID)) list->clear();
}

void LoveDataMgr::RemoveNewLove(const LoveEntry& entry) {
    if (auto* list = unlockListDic.Find(PlayerDataMgr::Record().curChapterID)) Remove(*list, entry);
}

void LoveDataMgr::AddIntoDic(int chapterId, const LoveEntry& entry) {
    auto& list = unlockListDic[chapterId];
    if (!Contains(list, entry)) list.push_back(entry);
}

void LoveDataMgr::SetData(const LoveEntry& entry) {
    for (LoveEntry& saved : Saved()) {
        if (saved->id == entry->id) saved = entry;
    }
}

// Searches only the couples that can be met, so an id that is locked or already collected logs an
// error and gives null.
LoveEntry LoveDataMgr::GetLoveTypeModel(int id) const {
    for (const LoveEntry& entry : canUnlock) {
        if (entry->id == id) return entry;
    }
    LogError(fmt::format("{0}不在 能解锁的集合里面", id));
    return nullptr;
}

std::vector<LoveEntry> LoveDataMgr::GetOrderUnlockList() {
    // Sorts the members themselves, so `unlockList` and `canUnlockList` show the new order too.
    // The locked entries keep the order they have.
    std::ranges::stable_sort(unlocked, GetOrderUnlockHandbook);
    std::ranges::stable_sort(canUnlock, GetOrderUnlockHandbook);
    std::vector<LoveEntry> ordered = unlocked;
    ordered.insert(ordered.end(), canUnlock.begin(), canUnlock.end());
    ordered.insert(ordered.end(), locked.begin(), locked.end());
    return ordered;
}

void LoveDataMgr::UnlockAllHandBook() {
    const auto& rows = LoveMap_DataBase::All();
    const auto& saved = Saved();
    // Bounded by both lengths, since row and entry are paired by position. The flags and lists are
    // set directly and not through `Unlock`, so no pop-up is shown or queued.
    for (int at = 0; at < rows.Count() && at < std::ssize(saved); ++at) {
        const LoveEntry& entry = saved[at];
        if (IsPlaceholder(rows[at]) || entry->isUnlock) continue;
        entry->isCanUnlock = entry->isUnlock = entry->isNew = true;
        AddIntoDic(PlayerDataMgr::Record().curChapterID, entry);
        SortList(entry);
    }
}

void LoveDataMgr::SortList(const LoveEntry& entry) {
    // The entry may come from either of the other lists, so it is taken out of both.
    if (!Contains(unlocked, entry)) unlocked.push_back(entry);
    Remove(canUnlock, entry);
    Remove(locked, entry);
}

config::RowPtr<LoveMap_Property> LoveDataMgr::RowOf(const LoveTypeModel& entry) {
    return LoveMap_DataBase::GetPropertyByID(entry.id);
}

// The vector is a copy but its entries are shared: adding or removing elements leaves the record
// alone, while changing an entry changes the saved one.
std::vector<LoveEntry> LoveDataMgr::DataList() const {
    return Saved();
}

}  // namespace activities
