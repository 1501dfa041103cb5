/*
 * Finds rows in the build tables by scanning them, with no index or cache of its own. The getters
 * by id and level go through RowOf or ExactStage, which differ in how they treat the level, and
 * then through OrLog, so a miss is reported but the caller must still test for it. The slot
 * lookups rely on how a table is laid out. The two list builders pick rows by type and then sort
 * them, with ties left in table order.
 */
#include "economy/builds/build_tables.h"

#include "economy/ids.h"
#include "economy/row_lookup.h"

namespace economy {

using namespace config;

namespace {

// The level column comes as a member pointer because the tables spell it differently: Level in
// Stall_Property, level in Chair_Property. MatchesLevel decides what counts as a match, which is
// where level 0 gets its special meaning.
template <class Row>
RowPtr<Row> RowOf(const Array<Row>& rows, int Row::*levelColumn, int id, int level) {
    return FindRow(rows, [&](const Row& row) { return row.ID == id && MatchesLevel(row.*levelColumn, level); });
}

// Compares the level directly instead of asking MatchesLevel, so level 0 finds only a row whose
// Level really is 0.
RowPtr<StallLevel_Property> ExactStage(int id, int level) {
    return FindRow(StallLevel_DataBase::All(), [=](const auto& row) { return row.ID == id && row.Level == level; });
}

// Needs a table that holds one block of kTopBuildLevel consecutive rows for each id. Only the
// first row of a block is tested, so slot 2 belongs to the id at row 2 * kTopBuildLevel. Rows
// after the last full block are not looked at, and an extra or absent row shifts every block
// behind it.
template <class Row>
int SlotOf(const Array<Row>& rows, std::string_view table, int id) {
    for (int slot = 0; slot < rows.Count() / kTopBuildLevel; ++slot) {
        if (rows[slot * kTopBuildLevel].ID == id) return slot;
    }
    LogError(fmt::format("在建筑表\" {} \"中未找到id：{}", table, id));
    return -1;
}

}  // namespace

RowPtr<Stall_Property> BuildTables::GetStall_Property(int id, int level) {
    return OrLog(RowOf(Stall_DataBase::All(), &Stall_Property::Level, id, level), "没有找到摊位表的数据{} + {}", id,
                 level);
}

RowPtr<Equip_Property> BuildTables::GetEquip_Property(int id, int level) {
    return OrLog(RowOf(Equip_DataBase::All(), &Equip_Property::Level, id, level), "没有找到设备表的数据");
}

RowPtr<Adorn_Property> BuildTables::GetAdorn_Property(int id, int level) {
    return OrLog(RowOf(Adorn_DataBase::All(), &Adorn_Property::Level, id, level), "没有找到设备表的数据");
}

// The same search as GetAdorn_Property; the two differ only in the message for a miss.
RowPtr<Adorn_Property> BuildTables::GetAdorn_Data(int id, int level) {
    return OrLog(RowOf(Adorn_DataBase::All(), &Adorn_Property::Level, id, level), "没有找到摊位表的数据{} + {}", id,
                 level);
}

RowPtr<StallLevel_Property> BuildTables::GetStallLevelPropertyByIdAndLevel(int id, int level) {
    return OrLog(RowOf(StallLevel_DataBase::All(), &StallLevel_Property::Level, id, level),
                 " 没有找到 id = {} 摊位表 level = {} 的数据", id, level);
}

RowPtr<Chair_Property> BuildTables::GetChairByIdAndLevel(int id, int level) {
    return OrLog(RowOf(Chair_DataBase::All(), &Chair_Property::level, id, level), "没有找到 {} 桌椅表 的数据", id);
}

RowPtr<KitchenLevel_Property> BuildTables::GetKitchenPropertyByIdAndLevel(int id, int level) {
    return OrLog(RowOf(KitchenLevel_DataBase::All(), &KitchenLevel_Property::level, id, level),
                 "没有找到 厨房表 的数据");
}

// Unlike the row getters around it, this one doesn't pass through OrLog.
RowPtr<StallFood_Property> BuildTables::GetStallFoodTable(int id) {
    return FindRow(StallFood_DataBase::All(), [=](const auto& row) { return row.ID == id; });
}

RowPtr<BuildInital_Property> BuildTables::GetBuildInital_Property(int id) {
    return OrLog(FindRow(BuildInital_DataBase::All(), [=](const auto& row) { return row.ID == id; }), "没有找到id={}",
                 id);
}

RowPtr<StallLevel_Property> BuildTables::GetOccp(int id, int level) {
    return OrLog(ExactStage(id, level), "没有id = {}的数据", id);
}

Ints BuildTables::GetFoodNameByStallId(int id, int level) {
    const auto stage = OrLog(ExactStage(id, level), "没有{} {}的食物", id, level);
    // A miss gives an empty list, so callers can loop over the result without testing it.
    return stage ? stage->foodName : Ints();
}

Ints BuildTables::GetBuildNameByStallId(int id) {
    const auto row = GetBuildInital_Property(id);
    return row ? row->BuildComName : Ints();
}

int BuildTables::GetStallIndexById(int id) {
    return SlotOf(Stall_DataBase::All(), "Stall", id);
}

int BuildTables::GetEquipIndexById(int id) {
    return SlotOf(Equip_DataBase::All(), "Equip", id);
}

int BuildTables::GetAdornIndexById(int id) {
    return SlotOf(Adorn_DataBase::All(), "Adorn", id);
}

std::vector<int> BuildTables::GetAllBuildIdByType(int type) {
    std::vector<int> ids;
    for (const auto& row : BuildInital_DataBase::All()) {
        if (row.Type == type) ids.push_back(row.ID);
    }
    // The lookup can be dereferenced because these ids were just read from the same table. It
    // scans that table again for each comparison.
    std::ranges::stable_sort(ids, {}, [](int id) { return GetBuildInital_Property(id)->Shop_Index; });
    return ids;
}

std::vector<RowPtr<StallUnlockOrder_Property>> BuildTables::GetBuildOrder(int type) {
    std::vector<RowPtr<StallUnlockOrder_Property>> rows;
    for (const auto& row : StallUnlockOrder_DataBase::All()) {
        // Points at the table's own row and copies nothing, so the result must not outlive the
        // table.
        if (row.Type == type) rows.emplace_back(&row);
    }
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->UnLockOrder; });
    return rows;
}

}  // namespace economy
