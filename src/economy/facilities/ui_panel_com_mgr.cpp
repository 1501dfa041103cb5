// Saved levels, the values that follow from them, and the power they use.
#include "economy/facilities/ui_panel_com_mgr.h"

#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "screens/main/bars/top_ui_panel.h"

namespace economy {

using namespace APPConst;

namespace {

/// The furniture tables share most of their columns.
template <class Row>
std::optional<UIDataModel> FurnitureModel(RowPtr<Row> row) {
    // A missing row becomes an empty optional, leaving the caller to choose between skipping it
    // and failing.
    if (!row) return std::nullopt;
    UIDataModel model{.type = row->diffObj,
                      .currencyType = row->currencyType,
                      .num1 = row->price,
                      .num2 = Saturate<int>(row->moodValue),
                      .num5 = row->createRubbish,
                      .time = row->time};
    // These columns exist only in some tables, and the checks are made at compile time for each
    // row type. The order matters for num4: where a table has both, `Good` replaces `needPower`.
    if constexpr (requires { row->maxLevel; }) model.maxLevel = row->maxLevel;
    if constexpr (requires { row->needPower; }) model.num4 = row->needPower;
    if constexpr (requires { row->Good; }) model.num4 = row->Good;
    if constexpr (requires { row->takeMealTime; }) model.count = row->takeMealTime;
    return model;
}

int PiecePower(int id, int index, int level, int areaId) {
    // Goes through RowModel and not the cache, so adding up power leaves m_dataDic unchanged. A
    // piece without a row fails.
    return UIPanelComMgr::RowModel({.id = id, .index = index, .areaId = areaId}, level).num4;
}

int FurniturePower() {
    int power = 0;
    for (const int areaId : UIPanelComMgr::repastIds) {
        for (const BuildRef& item : BuildUpgradeMgr::GetCurAreaById(areaId)) {
            // Items outside a combo are filed under kWholeBuild, so their own `pos` would find no
            // row.
            const int index = item->commboType != 0 ? item->pos : kWholeBuild;
            if (item->level > 0) power += PiecePower(item->id, index, item->level, areaId);
        }
    }
    // The showpiece upstairs draws none.
    if (BuildMgr::GetUserBuildLevelById(typeDesc) > 0) power -= PiecePower(typeDesc, kWholeBuild, 1, eLAreaId);
    return power;
}

}  // namespace

// The order matters. The caches and the stall places are cleared first, because GetUIDataModel
// returns what is cached and adds places only on a miss. The saved records must be held before the
// loops read them, and the power comes last because it depends on the saved levels.
void UIPanelComMgr::Init() {
    uiDataDic.clear();
    m_dataDic.clear();
    BuildMgr::ClearStallPlaces();
    uiComDataSer = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetUIComDataSer());
    commentData = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetCommentDataSer());
    for (const auto& [id, levels] : uiComDataSer->datas) GetUIDataModel(id, *levels);
    for (const auto& [mark, levels] : uiComDataSer->mDatas) {
        // Asks GetDataModel directly, so a saved piece with no row in the tables is skipped;
        // RowModel would fail on it.
        if (const auto model = GetDataModel(mark.id, mark.index, levels->curLevel, mark.areaId))
            m_dataDic[mark] = *model;
    }
    InitSingleDataList();
    m_allUsedPower = GetAllStallOccupyPower();
}

// Creates the saved entry on first use, so even a read can add to the save. The third starting
// level is 0 for zdtId and 1 for the rest.
UIData& UIPanelComMgr::GetData(int id) {
    std::shared_ptr<UIData>& levels = uiComDataSer->datas[id];
    if (!levels) levels = std::make_shared<UIData>(1, 1, id == zdtId ? 0 : 1, 1);
    return *levels;
}

UIData& UIPanelComMgr::GetData(int id, int index, int areaId, int level) {
    std::shared_ptr<UIData>& levels = uiComDataSer->mDatas[{id, index, areaId}];
    // `level` matters only when the entry is created; an existing one keeps its own.
    if (!levels) levels = std::make_shared<UIData>(level);
    return *levels;
}

// The numbered fields change meaning with the id. For a stall they are price, counters, queue
// places and inventory, while zdtId puts its seat level in num3.
UIDataModel UIPanelComMgr::ModelOf(int id, const UIData& levels) {
    if (id == zdtId) {
        return {.num3 = levels.seatLevel,
                .time = GetRecepTime(levels.timeLevel)->time,
                .count = GetReception(levels.curLevel)->count};
    }
    if (id == kejId) return {.num2 = 1, .num3 = 1};

    Places places = GetSeatNumByType(id, levels.seatLevel);
    // The bar's counters and queue are fixed at 1 each, whatever the table counted; its stools go
    // out in num5.
    if (id == btId) places.counters = places.queue = 1;
    return {.num1 = GetFoodSell(id, levels.curLevel),
            .num2 = places.counters,
            .num3 = places.queue,
            .num4 = GetStallInventory(id, levels.InventoryLevel)->inventory,
            .num5 = id == btId ? places.stools : 0};
}

UIDataModel& UIPanelComMgr::GetUIDataModel(int id, const UIData& item) {
    // On a hit `item` is not looked at, so a level change shows only once the cached model is
    // replaced.
    if (UIDataModel* cached = uiDataDic.Find(id)) return *cached;
    if (id == zdtId) LogInfo("招待台");
    const UIDataModel model = ModelOf(id, item);
    // Runs only on a miss, so each stall's places are counted once. Emptying uiDataDic without
    // ClearStallPlaces would count them twice.
    if (id != zdtId && id != kejId) BuildMgr::AddStallPlaces(model.num2 + model.num3);
    return uiDataDic[id] = model;
}

UIDataModel& UIPanelComMgr::GetUIDataModel(Mark mark, int level) {
    // `level` is used only on a miss. SetPieceLevel is the way to move a cached piece to another
    // level.
    if (UIDataModel* cached = m_dataDic.Find(mark)) return *cached;
    return m_dataDic[mark] = RowModel(mark, level);
}

UIDataModel UIPanelComMgr::RowModel(Mark mark, int level) {
    const std::optional<UIDataModel> model = GetDataModel(mark.id, mark.index, level, mark.areaId);
    // Fail must not return, since the empty optional is dereferenced right after it.
    if (!model) Fail("area {} has no row for {} at position {}, level {}", mark.areaId, mark.id, mark.index, level);
    return *model;
}

void UIPanelComMgr::SetPieceLevel(Mark mark, int level) {
    // RowModel runs first, so a level without a row fails before the saved level is touched. The
    // assignment below is still needed because GetData uses its `level` only for new entries.
    SetUIDataModel(mark, RowModel(mark, level));
    GetData(mark.id, mark.index, mark.areaId, level).curLevel = level;
}

// The area picks the table. Buffet lines are found by index and appliances by id, and the argument
// they don't use is ignored. Their models fill fewer fields: `time` holds a buffet line's ratio,
// and num2 an appliance's power.
std::optional<UIDataModel> UIPanelComMgr::GetDataModel(int id, int index, int level, int areaId) {
    switch (areaId) {
        case eLAreaId: return FurnitureModel(GetSecondFloor(id, index, level));
        case btAreaId: return FurnitureModel(GetBar(id, index, level));
        case ptAreaId: return FurnitureModel(GetNormalArea(id, index, level));
        case wcAreaId: return FurnitureModel(GetToilet(id, index, level));
        case ltAreaId: return FurnitureModel(GetTerrece(id, index, level));
        case ckAreaId:
            if (const auto line = GetBuffetUpData(index, level)) {
                return UIDataModel{.num2 = line->moodValue, .time = line->ratio};
            }
            return std::nullopt;
        case kKitchenArea:
            if (const auto appliance = GetKitchen(id, level)) return UIDataModel{.num2 = appliance->power};
            return std::nullopt;
        default: return std::nullopt;
    }
}

int UIPanelComMgr::GetTotalPos() {
    int places = 0;
    for (const BuildRef& stall : BuildMgr::GetAllUnlockStall()) places += GetCurStallPos(stall->id);
    return places;
}

float UIPanelComMgr::GetStallTime(int id, int level) {
    return GetTakeMealTime(id, level) - LoveMapAttribute::Instance().time;
}

int UIPanelComMgr::GetStallPower(int id) {
    const int foodLevel = GetLevel(id);
    // Before the first stage is complete there is no finished stage to read from, so the stall's
    // initial power applies.
    if (foodLevel < kFoodStageLength) return BuildTables::GetStallFoodTable(id)->initPower;
    return GetCurStallLevel(id, foodLevel)->occupyPower;
}

float UIPanelComMgr::GetWCTime(int id, int index, int areaId) {
    // The bar's time follows its own saved time level. Anything else uses its cached model, or the
    // level 1 row if none is cached yet.
    if (id == btId) return GetBarTakeTime(id, GetData(id).timeLevel)->time;
    return GetUIDataModel({id, index, areaId}, 1).time;
}

int UIPanelComMgr::GetCreateRubbish(int id, int index, int areaId, int level) {
    return GetUIDataModel({id, index, areaId}, level).num5;
}

float UIPanelComMgr::GetCleanerAccelerate(int id) {
    const int level = BuildMgr::GetUserBuildLevelById(id);
    // The level test also keeps an unbuilt id from reaching GetUIDataModel, which would fail if no
    // row matched.
    return level > 0 ? GetUIDataModel({id, kWholeBuild, ptAreaId}, level).count / 100 : 0;
}

void UIPanelComMgr::SetAllUsedPower(int value) {
    // Old minus new, so the sign is that of the power remaining: going from 10 used to 14 shows
    // -4. The exchange stores the new value while handing back the old one.
    const int change = std::exchange(m_allUsedPower, value) - value;
    if (change != 0 && UIMgr::IsShowing<screens::TopUIPanel>()) {
        UIMgr::GetUI<screens::TopUIPanel>()->ShowPowerCount(fmt::format("{:+}", change));
    }
    // Sent even when nothing changed, so listeners refresh on each call.
    Events().TriggerEvent(EventKey::ItemNumUpdate);
}

int UIPanelComMgr::RemainPower() const {
    return Wallet().GetMaxPower() - m_allUsedPower;
}

int UIPanelComMgr::GetAllStallOccupyPower() {
    int power = FurniturePower();
    for (const auto& stall : config::StallFood_DataBase::All()) {
        const int id = stall.ID;
        if (id == kejId || BuildMgr::GetUserBuildLevelById(id) <= 0) continue;
        // Fetched only after the built check, so that unbuilt stalls don't gain a saved entry.
        const UIData& levels = GetData(id);
        power += GetStallPower(id);
        // The level tests are needed because a lookup at level 0 gives the id's first row, which
        // would charge power for something not yet bought.
        if (levels.seatLevel > 0) power += GetCapacity(id, levels.seatLevel)->occupyPower;
        if (id != btId && levels.InventoryLevel > 0) power += GetStallInventory(id, levels.InventoryLevel)->occupyPower;
    }
    return power;
}

}  // namespace economy
