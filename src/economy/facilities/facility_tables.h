// Lookups into the current chapter's facility tables, and the price curve of a stall's food.
// They are also reached through UIPanelComMgr.
#pragma once

#include "config/tables/areas.h"
#include "config/tables/bar.h"
#include "config/tables/dining.h"
#include "config/tables/facilities.h"
#include "config/tables/stalls.h"
#include "config/tables/vending.h"

namespace economy {

using config::RowPtr;

/// Level 0 gives an id's first row. A miss gives no row.
class FacilityTables {
public:
    struct Places {
        int counters = 0, queue = 0, stools = 0;
    };

    // Stalls and the bar.
    static RowPtr<config::StallInventory_Property> GetStallInventory(int id, int level);
    static RowPtr<config::StallCapacity_Property> GetCapacity(int id, int level);
    static RowPtr<config::StallTime_Property> GetStallTimeProperty(int id, int level);
    static RowPtr<config::BarTakeTime_Property> GetBarTakeTime(int id, int level);
    /// What the first `queueNum` capacity levels give.
    static Places GetSeatNumByType(int id, int queueNum);
    /// Their titles as one text.
    static std::string GetStallNames(std::span<const int> arr);

    // Food. Here `level` is a food level, 1 to 100.
    /// The stage that holds the level.
    static RowPtr<config::StallLevel_Property> GetStallLevel(int id, int level);
    /// The last stage completed, or the first while none is.
    static RowPtr<config::StallLevel_Property> GetCurStallLevel(int id, int level);
    static std::int64_t GetFoodSell(int id, int level);
    /// The rise in price that ends the stage, or -1.
    static std::int64_t GetIncreaseFoodSell(int id, int level);
    static std::int64_t GetStallUpgradeNeedPrice(int id, int level, const config::StallLevel_Property& row);

    static RowPtr<config::ColaMachine_Property> GetColaMachine(int id, int level);
    static RowPtr<config::ColaMachineItem_Property> GetColaMachineItem(int itemId);
    static RowPtr<config::KitchenLevel_Property> GetKitchen(int id, int level, int chapter = config::kCurrentChapter);
    static RowPtr<config::BuffetBase_Property> GetBuffetBase(int id, int level);
    static RowPtr<config::BuffetUpData_Property> GetBuffetUpData(int index, int level);

    // The reception.
    static RowPtr<config::Reception_Property> GetReception(int curLevel);
    static RowPtr<config::RecepTakeMealTime_Property> GetRecepTime(int curLevel);
    static RowPtr<config::RecepRestArea_Property> GetRestArea(int seatNum);
    /// Whether leaving desk level `curLevel` takes the building past `level`.
    static bool IsCanUpgradeStage(int level, int curLevel);

    // Furniture. `index` is a position, or -1. A showpiece has one row, whatever level is asked.
    static RowPtr<config::RepastBase_Property> GetRepast(int id, int level);
    static RowPtr<config::DecorationSp_Property> GetSpecialDecoration(int id);
    static RowPtr<config::BarArea_Property> GetBar(int id, int index, int level);
    static RowPtr<config::SecondFloorArea_Property> GetSecondFloor(int id, int index, int level);
    static RowPtr<config::NormalArea_Property> GetNormalArea(int id, int index, int level);
    static RowPtr<config::ToiletArea_Property> GetToilet(int id, int index, int level);
    static RowPtr<config::TerreceArea_Property> GetTerrece(int id, int index, int level);
    /// The position of the i-th item in an area's list, or -1.
    static int GetPosById(int i, int areaId);
};

}  // namespace economy
