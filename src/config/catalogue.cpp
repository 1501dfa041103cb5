/*
 * Builds the list through which one reader fills tables of many row types. The macros and Describe
 * reduce each table's types to plain function pointers that reach a cell, empty the holder or add
 * a row. ListTables collects and sorts these descriptions, LoadedTables keeps the one list, and
 * FindTable searches it.
 */
#include "config/catalogue.h"

#include "config/app_const.h"
#include "config/tables/activities.h"
#include "config/tables/areas.h"
#include "config/tables/bar.h"
#include "config/tables/buildings.h"
#include "config/tables/chapters.h"
#include "config/tables/customers.h"
#include "config/tables/dining.h"
#include "config/tables/evaluations.h"
#include "config/tables/facilities.h"
#include "config/tables/missions.h"
#include "config/tables/offers.h"
#include "config/tables/ranking.h"
#include "config/tables/staff.h"
#include "config/tables/stalls.h"
#include "config/tables/tiles.h"
#include "config/tables/vending.h"

namespace config {
namespace {

// The cast trusts the caller: a column's function may only be given a row of its own table. The
// member's type picks the alternative in Cell, so an int member gives an int*.
template <class Row, auto Member>
Cell CellOf(void* row) {
    return &(static_cast<Row*>(row)->*Member);
}

// Clearing assigns Empty(), so the table counts as present even with no rows. Appending may move
// the rows, so a row's address holds only until the next append.
template <class Holder>
TableInfo Describe(std::string_view family, int chapter, std::span<const Column> columns) {
    return {chapter == 0 ? fmt::format("{}_Data", family) : fmt::format("{}_{}_Data", family, chapter),
            family,
            chapter,
            columns,
            [] { Holder::DataArray() = decltype(Holder::rows)::Empty(); },
            []() -> void* { return &Holder::DataArray().emplace_back(); }};
}

/// Letters compare as capitals, which puts the underscore after them.
bool LoadsEarlier(const TableInfo& a, const TableInfo& b) {
    // Takes an unsigned char because toupper is undefined for negative values.
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    return std::ranges::lexicographical_compare(a.name, b.name, {}, upper, upper);
}

// Relies on the alias Row that COLUMNS_OF declares around it.
#define COLUMN(type, name) {#name, &CellOf<Row, &Row::name>, CellType<type>()},
// The array is static so that the span outlives the lambda. Each use is a lambda of its own, and
// so has its own array.
#define COLUMNS_OF(family, RowType)                                     \
    [] {                                                                \
        using Row = RowType;                                            \
        static constexpr Column columns[] = {family##_COLUMNS(COLUMN)}; \
        return std::span<const Column>(columns);                        \
    }()
#define SINGLE(family) tables.push_back(Describe<family##_Data>(#family, 0, COLUMNS_OF(family, family##_PropertyBase)))
// Both chapters share a row type, so the second entry reuses the columns of the one just pushed;
// the two lines must stay in this order.
#define CHAPTERS(family)                                                                                \
    tables.push_back(Describe<family##_1_Data>(#family, 1, COLUMNS_OF(family, family##_PropertyBase))); \
    tables.push_back(Describe<family##_2_Data>(#family, 2, tables.back().columns))

// The order of the lines is free, since the sort at the end settles it. A table without a line
// here is neither loaded nor found.
std::vector<TableInfo> ListTables() {
    std::vector<TableInfo> tables;
    SINGLE(ActivityEvent);
    CHAPTERS(Adorn);
    SINGLE(BarArea);
    CHAPTERS(BarTakeTime);
    CHAPTERS(Buffet);
    CHAPTERS(BuffetBase);
    CHAPTERS(BuffetUpData);
    CHAPTERS(BuildArea);
    CHAPTERS(BuildCommboInital);
    CHAPTERS(BuildInital);
    CHAPTERS(BuildMaskArea);
    SINGLE(Carnival);
    SINGLE(Chair);
    CHAPTERS(CleanerStaff);
    CHAPTERS(ColaMachine);
    CHAPTERS(ColaMachineItem);
    CHAPTERS(CookStaff);
    SINGLE(CreateCusRules);
    SINGLE(Cube);
    SINGLE(CubeConfig);
    SINGLE(CubeItem);
    SINGLE(CusDiningExpression);
    CHAPTERS(CustomerAttributes);
    CHAPTERS(CustomerFlowFactor);
    CHAPTERS(CustomerNormal);
    SINGLE(CustomerSpecial);
    CHAPTERS(DecorationSp);
    SINGLE(DefaultName);
    SINGLE(DiamonData);
    CHAPTERS(Equip);
    SINGLE(GiftBag);
    SINGLE(GlobalName);
    SINGLE(GuideStep);
    CHAPTERS(Item);
    CHAPTERS(KitchenLevel);
    SINGLE(LanguageName);
    SINGLE(Lottery);
    CHAPTERS(LoveMap);
    SINGLE(Map);
    SINGLE(NewEvaluate);
    CHAPTERS(NormalArea);
    SINGLE(OffLineMan);
    SINGLE(PlayerHeadIcon);
    SINGLE(Publicity);
    SINGLE(RankAward);
    SINGLE(RankingListInitData);
    SINGLE(RankRule);
    CHAPTERS(RecepRestArea);
    CHAPTERS(RecepStaff);
    CHAPTERS(RecepTakeMealTime);
    CHAPTERS(Reception);
    CHAPTERS(ReceptionBase);
    CHAPTERS(RepastBase);
    CHAPTERS(RepastOrder);
    CHAPTERS(SecondFloorArea);
    CHAPTERS(Staff);
    CHAPTERS(Stall);
    CHAPTERS(StallCapacity);
    CHAPTERS(StallFood);
    CHAPTERS(StallInventory);
    CHAPTERS(StallLevel);
    CHAPTERS(StallTime);
    CHAPTERS(StallUnlockOrder);
    CHAPTERS(StockStaff);
    CHAPTERS(SuperCookStaff);
    CHAPTERS(TaskDetail);
    CHAPTERS(TaskList);
    CHAPTERS(TerreceArea);
    CHAPTERS(ToiletArea);
    CHAPTERS(UsherStaff);
    CHAPTERS(WaiterStaff);
    // Written out by hand because the constants have no Holder: "appending" returns the same
    // single object each time.
    tables.push_back({"AppConst_Data", "AppConst", 0, COLUMNS_OF(AppConst, AppConst_Property),
                      [] { AppConst_Data::DataArray() = {}; }, []() -> void* { return &AppConst_Data::DataArray(); },
                      true});
    std::ranges::sort(tables, LoadsEarlier);
    return tables;
}

}  // namespace

// Built on the first call and never changed, so pointers from FindTable stay good for the run.
const std::vector<TableInfo>& LoadedTables() {
    static const std::vector<TableInfo> tables = ListTables();
    return tables;
}

// Needs the full name in its exact case: "Item_1_Data" is found, "Item" is not.
const TableInfo* FindTable(std::string_view name) {
    const auto found = std::ranges::find(LoadedTables(), name, &TableInfo::name);
    return found == LoadedTables().end() ? nullptr : &*found;
}

}  // namespace config
