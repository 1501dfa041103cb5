/*
 * Finds the table row that fits a facility's id, level and position, and works out food prices
 * from the stages a stall passes through. The small templates do the searching and return pointers
 * into the tables, not copies, or null on a miss. Most public lookups pass that result through
 * OrLog with a message, while a few return a miss without one. The food methods share StagesOf,
 * which narrows the stage table to one stall, and they depend on its stages being in rising order.
 * Nothing is cached here, so each call searches again.
 */
#include "economy/facilities/facility_tables.h"

#include "economy/builds/build_upgrade_mgr.h"
#include "economy/row_lookup.h"
#include "framework/language/language_mgr.h"

namespace economy {

using namespace config;

namespace {

using Stage = StallLevel_Property;

template <class Row>
RowPtr<Row> At(const Array<Row>& rows, std::ptrdiff_t index) {
    // An index off either end gives null, so callers can pass `level - 1` unchecked.
    return index >= 0 && index < rows.Count() ? &rows[index] : nullptr;
}

template <class Row>
RowPtr<Row> RowOf(const Array<Row>& rows, int id, int level) {
    return FindRow(rows, [=](const Row& row) { return row.Key() == id && MatchesLevel(row.level, level); });
}

// The column that holds the position is passed as a member pointer, because it is called `pos` in
// one table and `index` in others.
template <class Row>
RowPtr<Row> FurnitureRow(const Array<Row>& rows, int Row::*position, int id, int index, int level) {
    for (const Row& row : rows) {
        if (row.id != id || row.*position != index) continue;
        // A maxLevel of -1 means the asked level is ignored. The special decoration's own level
        // counts rows from this first match instead: level 1 is this row, level 3 the second one
        // after it. Such an id must have a special decoration row, since its level is read
        // directly.
        if (row.maxLevel == -1) {
            const RowPtr<Row> top = At(rows, &row - rows.data() + FacilityTables::GetSpecialDecoration(id)->level - 1);
            // Too few rows would otherwise lend it a neighbour's.
            return top && top->id == id && (*top).*position == index ? top : nullptr;
        }
        if (MatchesLevel(row.level, level)) return &row;
    }
    return {};
}

std::span<const Stage> StagesOf(int id) {
    return LevelBlock(StallLevel_DataBase::All(), id);
}

RowPtr<Stage> StageHolding(int id, int level) {
    const std::span<const Stage> stages = StagesOf(id);
    // The top level maps straight to the last stage by position, without comparing FoodMaxLevel.
    if (level == APPConst::foodMaxLevel && std::ssize(stages) >= APPConst::MaxStage) {
        return &stages[APPConst::MaxStage - 1];
    }
    // The first stage that reaches the level wins. With stages ending at 10 and 25, level 10 is in
    // the first and level 11 in the second.
    const auto found = std::ranges::find_if(stages, [=](const Stage& stage) { return stage.FoodMaxLevel >= level; });
    return found == stages.end() ? nullptr : &*found;
}

}  // namespace

RowPtr<StallInventory_Property> FacilityTables::GetStallInventory(int id, int level) {
    return OrLog(StallInventory_DataBase::AtLevel(id, level), "没有找到 id:{} level:{} 摊位表 数据", id, level);
}

RowPtr<StallCapacity_Property> FacilityTables::GetCapacity(int id, int level) {
    return OrLog(StallCapacity_DataBase::AtLevel(id, level), "没有找到 摊位表 数据");
}

RowPtr<StallTime_Property> FacilityTables::GetStallTimeProperty(int id, int level) {
    return OrLog(StallTime_DataBase::AtLevel(id, level), "没有找到 摊位表 数据");
}

RowPtr<BarTakeTime_Property> FacilityTables::GetBarTakeTime(int id, int level) {
    return OrLog(BarTakeTime_DataBase::AtLevel(id, level), "没有找到 酒吧 数据");
}

FacilityTables::Places FacilityTables::GetSeatNumByType(int id, int queueNum) {
    constexpr int kCounter = 1, kQueue = 2;
    Places places;
    for (const auto& row : LevelBlock(StallCapacity_DataBase::All(), id)) {
        // Each row uses up one of `queueNum`, so rows of types 1, 2, 1 with a count of 2 give one
        // counter and one queue place. Zero or less gives no places, and a count beyond the block
        // takes all of it.
        if (queueNum-- <= 0) break;
        ++(row.type == kCounter ? places.counters : row.type == kQueue ? places.queue : places.stools);
    }
    return places;
}

std::string FacilityTables::GetStallNames(std::span<const int> arr) {
    // Each language lists in its own way: "、" in Chinese and Japanese, ", " in most others.
    const std::string separator = LanguageMgr::GetTranstion(1, 46);
    std::string names;
    for (const int id : arr) {
        if (!names.empty()) names += separator;
        names += LanguageMgr::GetTranstion(StallFood_DataBase::GetPropertyByID(id)->title);
    }
    return names;
}

RowPtr<Stage> FacilityTables::GetStallLevel(int id, int level) {
    return OrLog(StageHolding(id, level), "缺少 摊位表Id: {} 数据", id);
}

RowPtr<Stage> FacilityTables::GetCurStallLevel(int id, int level) {
    const Stage* holding = GetStallLevel(id, level);
    // At the top level there is no later stage to be in the middle of, so the holding stage itself
    // is the answer.
    if (!holding || level == APPConst::foodMaxLevel) return holding;
    const Stage* first = StagesOf(id).data();
    // Stages of one id lie next to each other, so the previous one is a step back, and the test
    // against `first` keeps that step inside the block. With stages ending at 10 and 25, level 12
    // gives the first. A level equal to a stage's FoodMaxLevel is still held by that stage, so it
    // too gives the one before.
    return level < kFoodStageLength || holding == first ? first : holding - 1;
}

// Walks the stages, adding each finished one whole and then the part of the stage that holds the
// level. Take a base of 10, a first stage ending at 10 with FoodSell 2 and AddFoodPrice 5, and a
// second with FoodSell 3. Level 12 then costs 10 + 2 * 9 + 5 = 33 after the first stage, plus 3 *
// (12 - 11), which is 36.
std::int64_t FacilityTables::GetFoodSell(int id, int level) {
    std::int64_t price = StallFood_DataBase::GetPropertyByID(id)->baseSell;
    int firstLevel = 1;
    for (int number = 1; number <= APPConst::MaxStage; ++number) {
        const Stage& stage = *BuildTables::GetStallLevelPropertyByIdAndLevel(id, number);
        if (stage.FoodMaxLevel >= level) return price + stage.FoodSell * (level - firstLevel);
        price += stage.FoodSell * (stage.FoodMaxLevel - firstLevel) + stage.AddFoodPrice;
        // The first level of a stage gets no FoodSell of its own, because AddFoodPrice has already
        // paid for that step.
        firstLevel = stage.FoodMaxLevel + 1;
    }
    // Reached only when the level lies past the last stage; the price then includes every stage
    // and its closing rise.
    return price;
}

std::int64_t FacilityTables::GetIncreaseFoodSell(int id, int level) {
    // Not by StageHolding, whose top level stands for the last stage: past that stage there is no step to take.
    const std::span<const Stage> stages = StagesOf(id);
    // The + 1 keeps the first level of a new stage with the stage just ended: if that one ends at
    // 10, level 11 still gives its AddFoodPrice, and level 12 moves on to the next.
    const auto found =
        std::ranges::find_if(stages, [=](const Stage& stage) { return stage.FoodMaxLevel + 1 >= level; });
    const RowPtr<Stage> stage = found == stages.end() ? nullptr : &*found;
    return OrLog(stage, "摊位 id：{}  等级：{} 食物售价有误", id, level) ? stage->AddFoodPrice : -1;
}

std::int64_t FacilityTables::GetStallUpgradeNeedPrice(int id, int level, const Stage& row) {
    // The cost stops growing at the row's FoodMaxLevel: base 100, FoodPrice 5 and a maximum of 10
    // give 150 at level 10 and at level 12 alike.
    return StallFood_DataBase::GetPropertyByID(id)->baseUpgrade + row.FoodPrice * std::min(level, row.FoodMaxLevel);
}

RowPtr<ColaMachine_Property> FacilityTables::GetColaMachine(int id, int level) {
    return OrLog(ColaMachine_DataBase::AtLevel(id, level), "自动贩卖机没有id: {}", id);
}

RowPtr<ColaMachineItem_Property> FacilityTables::GetColaMachineItem(int itemId) {
    return OrLog(ColaMachineItem_DataBase::AtLevel(itemId, 0), "自动贩卖机没有itemId为{}", itemId);
}

RowPtr<KitchenLevel_Property> FacilityTables::GetKitchen(int id, int level, int chapter) {
    return RowOf(KitchenLevel_DataBase::All(chapter), id, level);
}

RowPtr<BuffetBase_Property> FacilityTables::GetBuffetBase(int id, int level) {
    return OrLog(RowOf(BuffetBase_DataBase::All(), id, level), "没有 餐具区表 数据");
}

RowPtr<BuffetUpData_Property> FacilityTables::GetBuffetUpData(int index, int level) {
    return FindRow(BuffetUpData_DataBase::All(),
                   [=](const auto& row) { return row.index == index && MatchesLevel(row.level, level); });
}

RowPtr<Reception_Property> FacilityTables::GetReception(int curLevel) {
    // Found by position, not by a level column, so the rows must be in level order from 1. Level 0
    // gives no row here.
    return OrLog(At(Reception_DataBase::All(), curLevel - 1), "没有 接待处表 数据");
}

RowPtr<RecepTakeMealTime_Property> FacilityTables::GetRecepTime(int curLevel) {
    return At(RecepTakeMealTime_DataBase::All(), curLevel - 1);
}

RowPtr<RecepRestArea_Property> FacilityTables::GetRestArea(int seatNum) {
    // Takes the first row large enough, so `max` must rise down the table: with rows of 4 and 8, 5
    // seats get the second.
    return OrLog(FindRow(RecepRestArea_DataBase::All(), [=](const auto& row) { return row.max >= seatNum; }),
                 "没有 接待处表 数据");
}

bool FacilityTables::IsCanUpgradeStage(int level, int curLevel) {
    const auto decides = [=](const auto& row) {
        // `Level` and `level` are two columns. A -1 in the second fits any desk level, so it must
        // come after the rows that name one: with 1, 2 and -1 listed, desk level 2 stops at its
        // own row and gives false, while 3 falls through to -1 and gives true.
        return row.Level == level && (row.level == -1 || row.level == curLevel);
    };
    const auto row = OrLog(FindRow(Reception_DataBase::All(), decides), "没有 接待处表 数据");
    return row && row->level == -1;
}

RowPtr<RepastBase_Property> FacilityTables::GetRepast(int id, int level) {
    return OrLog(RowOf(RepastBase_DataBase::All(), id, level), "没有 用餐区表 数据 {} {}", id, level);
}

RowPtr<DecorationSp_Property> FacilityTables::GetSpecialDecoration(int id) {
    return DecorationSp_DataBase::AtLevel(id, 0);
}

RowPtr<BarArea_Property> FacilityTables::GetBar(int id, int index, int level) {
    const auto fits = [=](const auto& row) {
        return row.id == id && row.index == index && MatchesLevel(row.level, level);
    };
    return OrLog(FindRow(BarArea_DataBase::All(), fits), "用餐区表 没有：{} 数据", id);
}

RowPtr<SecondFloorArea_Property> FacilityTables::GetSecondFloor(int id, int index, int level) {
    return OrLog(FurnitureRow(SecondFloorArea_DataBase::All(), &SecondFloorArea_Property::index, id, index, level),
                 "用餐区表 没有：{} {} 数据", id, index);
}

RowPtr<NormalArea_Property> FacilityTables::GetNormalArea(int id, int index, int level) {
    return OrLog(FurnitureRow(NormalArea_DataBase::All(), &NormalArea_Property::pos, id, index, level),
                 "用餐区表 没有：{}  {} 数据", id, index);
}

RowPtr<ToiletArea_Property> FacilityTables::GetToilet(int id, int index, int level) {
    return OrLog(FurnitureRow(ToiletArea_DataBase::All(), &ToiletArea_Property::index, id, index, level),
                 "用餐区表 没有：{} {} {} 数据", id, index, level);
}

RowPtr<TerreceArea_Property> FacilityTables::GetTerrece(int id, int index, int level) {
    return OrLog(FurnitureRow(TerreceArea_DataBase::All(), &TerreceArea_Property::index, id, index, level),
                 "用餐区表 没有：{}  {} {}数据", id, index, level);
}

int FacilityTables::GetPosById(int i, int areaId) {
    const Ints* entry = BuildUpgradeMgr::SelectAreaOrder(RepastOrder_DataBase::All()[i], areaId);
    // An entry carries a position only when it has exactly two numbers. `i` indexes the table
    // directly and must be within it.
    return entry && entry->Count() == 2 ? (*entry)[1] : kWholeBuild;
}

}  // namespace economy
