// What the player owns: items, and timed boosts to income.
#pragma once

#include "engine/core/big_integer.h"
#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct ItemSerData {
    /// Amounts by item id.
    OrderedMap<int, BigInteger> itemProps;

    SAVED_FIELDS("Orvane.ItemSerData", itemProps)
};

struct BuffData {
    /// Seconds since 1970.
    std::int64_t buffEndTime = 0;
    /// 0.5 adds half.
    float factor = 0;

    SAVED_FIELDS("BuffData", buffEndTime, factor)
};

struct BuffDataSer {
    RecordList<BuffData> buffDatas;

    SAVED_FIELDS("BuffDataSer", buffDatas)
};

}  // namespace framework
