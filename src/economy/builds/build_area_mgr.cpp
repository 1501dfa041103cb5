/*
 * Keeps the current chapter's record of which areas and masks are open, and which stalls and areas
 * may be unlocked next. InitData must come first, since most of the rest reads the record it
 * holds. Opening an area runs from TriggerUnlockArea, which lifts the mask, to UpdateAreaData,
 * which sets the flag, tells listeners and pays out. UpdateCanUnlockArea then strikes the area off
 * the waiting list, and once that is empty SetNextOrderData fills it from the next unlock order.
 */
#include "economy/builds/build_area_mgr.h"

#include <set>

#include "economy/builds/build_mgr.h"
#include "economy/milestones.h"
#include "economy/placed/build_area.h"
#include "economy/row_lookup.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "scene/helpers/local_common_util.h"
#include "services/rating/praise_guide_mgr.h"

namespace economy {

using namespace config;

namespace {

// An area the record doesn't know counts as open. A known one needs both its own flag and its mask
// lifted.
bool IsOpen(const BuildAreaSer& record, int areaId) {
    const AreaRef* area = record.sBuildAreaUnlockDic.Find(areaId);
    if (!area) return true;
    return (*area)->isUnlock && BuildAreaMgr::GetBuildMaskIsUnLock((*area)->maskAreaId, record.sBuildAreaMash);
}

void PlayOpening(int areaId) {
    const Handle<Node> box = BuildArea::Instance ? BuildArea::Instance->GetAreaBoxTfById(areaId) : nullptr;
    if (box) scene::LocalCommonUtil::PlayBuildAreaEffByAreaId(areaId, box->Position());
}

void LogUnknown(int id) {
    LogError(fmt::format("不存区域id = {}的数据", id));
}

}  // namespace

void BuildAreaMgr::Init() {
    InitData(PlayerDataMgr::Record().curChapterID);
}

void BuildAreaMgr::InitData(int chatper) {
    // Asking again for the chapter already loaded does nothing.
    if (chatper == curChatper) return;
    buildAreaSer = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetBuildAreaSers(chatper));
    curChatper = chatper;
    for (const int type : {StallAreaType, OtherAreaType}) {
        // A type still at kFirstOrder is moved on to the order after it, without an event. The
        // record has to be in place by now, as the order is read from it and written to it.
        if (GetUnlockOrderByType(type) == kFirstOrder) SetNextOrderData(type, kFirstOrder, false, chatper);
    }
}

// Types other than stalls and areas have no order: they read as 0 here, and setting one below is
// ignored.
int BuildAreaMgr::GetUnlockOrderByType(int type) const {
    if (type == StallAreaType) return buildAreaSer->stallOrder_;
    return type == OtherAreaType ? buildAreaSer->areaOrder_ : 0;
}

void BuildAreaMgr::UpdateUnlockOrderByType(int type, int order) {
    if (type == StallAreaType) buildAreaSer->stallOrder_ = order;
    if (type == OtherAreaType) buildAreaSer->areaOrder_ = order;
}

void BuildAreaMgr::SetNextOrderData(int type, int curOrder, bool isSendNote, int chatper) {
    const auto& rows = StallUnlockOrder_DataBase::All(chatper);
    // A set sorts the orders and drops repeats, so gaps don't matter. With orders 1, 1, 2 and 4
    // and curOrder 2, next is 4, and every row of order 4 becomes unlockable together.
    std::set<int> orders;
    for (const auto& row : rows) {
        if (row.Type == type) orders.insert(row.UnLockOrder);
    }
    const auto next = orders.upper_bound(curOrder);
    // The last order, or one the table doesn't list for this type, finishes the type. No event
    // goes out here, whatever isSendNote says.
    if (!orders.contains(curOrder) || next == orders.end()) return UpdateUnlockOrderByType(type, kOrdersDone);

    UpdateUnlockOrderByType(type, *next);
    for (const auto& row : rows) {
        if (row.Type == type && row.UnLockOrder == *next) AddCanUnlockAreaData(type, row.ID);
    }
    if (isSendNote) Events().TriggerEvent(EventKey::UpdateUnLockOrder);
}

void BuildAreaMgr::UpdateCanUnlockArea(int type, int id) {
    std::vector<int>* waiting = buildAreaSer->areaCanUnlock_.Find(type);
    // An id that isn't waiting changes nothing, so a repeated call can't move the order on twice.
    if (!waiting || std::erase(*waiting, id) == 0) return;
    scene::LocalCommonUtil::RecycleCBBData(type == OtherAreaType ? scene::BBType::AreaSign : scene::BBType::StallSign,
                                           id);
    // That was the last of this order. SetNextOrderData sends the event itself if there is another
    // order, hence the return.
    if (waiting->empty()) return SetNextOrderData(type, GetUnlockOrderByType(type), true);
    // Recycling one sign takes down all of its kind, so the rest of this order need theirs back.
    Events().TriggerEvent(EventKey::UpdateUnLockOrder);
}

bool BuildAreaMgr::ISCanUnLockData(int type, int id) const {
    return std::ranges::count(GetCanUnLock(type), id) > 0;
}

std::vector<int> BuildAreaMgr::GetAreaIdByMask(int id) {
    std::vector<int> covered;
    for (const auto& area : BuildArea_DataBase::All()) {
        if (area.MaskAreaId == id) covered.push_back(area.ID);
    }
    return covered;
}

bool BuildAreaMgr::IsCanUnLockAreaMask(int id) const {
    // True when every area under the mask is waiting to be unlocked, and so also for a mask that
    // covers no area.
    return std::ranges::all_of(GetAreaIdByMask(id), [&](int areaId) { return ISCanUnLockData(OtherAreaType, areaId); });
}

bool BuildAreaMgr::GetIsUnLockAreaById(int areaId) const {
    return IsOpen(*buildAreaSer, areaId);
}

bool BuildAreaMgr::GetIsUnLockAreaByChapter(int areaId, int curChapter) {
    // Looks into another chapter's record without making it the current one.
    return IsOpen(PlayerDataMgr::Record().GetBuildAreaSers(curChapter), areaId);
}

// The nearest open areas on either side, in the order of Keys(), with -1 for none. With 3, 5 and 9
// open, area 5 gives {3, 9} and area 3 gives {-1, 5}; an area that isn't open itself gives {-1,
// -1}.
std::array<int, 2> BuildAreaMgr::GetBoundAreas(int areaId) const {
    std::vector<int> open = buildAreaSer->sBuildAreaUnlockDic.Keys();
    std::erase_if(open, [&](int id) { return !GetIsUnLockAreaById(id); });
    std::array bounds{-1, -1};
    if (const auto here = std::ranges::find(open, areaId); here != open.end()) {
        if (here != open.begin()) bounds[0] = here[-1];
        if (here + 1 != open.end()) bounds[1] = here[1];
    }
    LogWarning(fmt::format("left{} right{} ids.length = {} sel = {}", bounds[0], bounds[1], open.size(), areaId));
    return bounds;
}

std::vector<AreaRef> BuildAreaMgr::GetAllAreaInfo() const {
    std::vector<AreaRef> areas;
    for (const auto& [id, area] : buildAreaSer->sBuildAreaUnlockDic) {
        if (area->type == kArea) areas.push_back(area);
    }
    return areas;
}

std::vector<AreaRef> BuildAreaMgr::GetShowAllAreaInfo() const {
    std::vector<AreaRef> areas = GetAllAreaInfo();
    // An area saved before its row was dropped isn't listed either.
    std::erase_if(areas, [](const AreaRef& area) {
        const auto row = GetBpTable(area->id);
        // A ShowList of -1 keeps an area out of the list.
        return !row || row->ShowList == -1;
    });
    return areas;
}

std::vector<AreaRef> BuildAreaMgr::GetOrderArea() const {
    std::vector<AreaRef> areas;
    for (const auto& row : BuildTables::GetBuildOrder(OtherAreaType)) {
        // Follows the order of the table, and skips rows with no saved area.
        if (AreaRef area = buildAreaSer->sBuildAreaUnlockDic.Get(row->ID)) areas.push_back(std::move(area));
    }
    // Locked areas come first, and each group keeps its table order: A open, B locked, C locked
    // becomes B, C, A.
    std::ranges::stable_partition(areas, [](const AreaRef& area) { return !area->isUnlock; });
    return areas;
}

RowPtr<BuildArea_Property> BuildAreaMgr::GetBpTable(int id) {
    return OrLog(FindRow(BuildArea_DataBase::All(), [=](const auto& row) { return row.ID == id; }), "找不到id={}的数据",
                 id);
}

void BuildAreaMgr::TriggerUnlockArea(int type, int id) {
    if (type == kMask) UpdateBuildMaskData(id, true, true);
    if (type != kArea) return;
    const AreaRef area = buildAreaSer->sBuildAreaUnlockDic.Get(id);
    // The mask has to go first, because UpdateAreaData refuses an area that is still masked. An
    // unknown id skips this and is logged by UpdateAreaData.
    if (area && !GetBuildMaskIsUnLock(area->maskAreaId)) UpdateBuildMaskData(area->maskAreaId, true, true);
    UpdateAreaData(id, true);
}

void BuildAreaMgr::UpdateAreaData(int id, bool isUnLock) {
    const AreaRef area = buildAreaSer->sBuildAreaUnlockDic.Get(id);
    if (!area) return LogUnknown(id);
    // Under a mask nothing changes and no event is sent.
    if (!GetBuildMaskIsUnLock(area->maskAreaId)) return;

    // The old value decides what follows. Listeners hear of every call that gets this far, but the
    // credit, the waiting list, the effect and the report come only when a locked area opens, so
    // opening it twice doesn't pay twice.
    const bool wasOpen = std::exchange(area->isUnlock, isUnLock);
    Events().TriggerEvent(EventKey::BuildAreaDataUpdate, area);
    if (!isUnLock || wasOpen) return;
    BuildMgr::CreditOpenedArea(id);
    UpdateCanUnlockArea(OtherAreaType, id);
    if (id == config::APPConst::eLAreaId || id == config::APPConst::btAreaId)
        services::PraiseGuideMgr::Instance().ShowPraiseGuidePanel();
    PlayOpening(id);
    ReportAreaOpened(id);
}

void BuildAreaMgr::UpdateBuildMaskData(int id, bool isUnLock, bool isNote) {
    // Only masks already in the record can change; an unknown id is logged, not added.
    bool* isGone = buildAreaSer->sBuildAreaMash.Find(id);
    if (!isGone) return LogUnknown(id);
    *isGone = isUnLock;
    if (!isNote) return;
    // Masks share the event used for areas, so listeners must look at the type. The object sent is
    // made for the event and isn't part of the record.
    Events().TriggerEvent(EventKey::BuildAreaDataUpdate, std::make_shared<BuildAreadInfo>(id, isUnLock, id, kMask));
}

}  // namespace economy
