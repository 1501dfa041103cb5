// The saved levels of a chapter's facilities, and its vending machine.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct UIData {
    int curLevel = 0;
    int timeLevel = 0;
    int seatLevel = 0;
    int InventoryLevel = 0;

    SAVED_FIELDS("UIData", curLevel, timeLevel, seatLevel, InventoryLevel)
};

/// Names one piece of furniture.
struct Mark {
    auto operator<=>(const Mark&) const = default;

    int id = 0;
    /// The position within its facility, or -1 for a single piece.
    int index = 0;
    int areaId = 0;

    SAVED_FIELDS("Mark", id, index, areaId)
};

struct ColaItemData {
    int itemId = 0;
    bool isUnlock = false;
    int goodCount = 0;

    SAVED_FIELDS("ColaItemData", itemId, isUnlock, goodCount)
};

struct UIComDataSer {
    /// Stalls, bar, reception and vending machine, by facility id.
    OrderedMap<int, std::shared_ptr<UIData>> datas;
    /// Furniture and buffet lines.
    OrderedMap<Mark, std::shared_ptr<UIData>> mDatas;
    RecordList<ColaItemData> singleItems;
    /// Vending sales not yet collected.
    std::int64_t colaIncome = 0;

    SAVED_FIELDS("UIComDataSer", datas, mDatas, singleItems, colaIncome)
};

}  // namespace framework
