// A chapter's roster, and the coins its staff are holding for the player.
#pragma once

#include "engine/core/big_integer.h"
#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct StaffModel {
    int id = 0;
    /// 0 until hired.
    int level = 0;
    int skillType = 0;
    int unlockAreaId = 0;
    std::int64_t createTime = 0;
    int order = 0;
    int starLevel = 0;

    SAVED_FIELDS("Orvane.StaffModel", id, level, skillType, unlockAreaId, createTime, order, starLevel)
};

struct StaffSerData {
    /// In the order of the Staff table.
    RecordList<StaffModel> sStaffs;

    SAVED_FIELDS("Orvane.StaffSerData", sStaffs)
};

struct StaffData {
    /// Coins in untapped bubbles, by the id of the waiter or of the vending machine.
    OrderedMap<int, BigInteger> staffDatas;

    SAVED_FIELDS("StaffData", staffDatas)
};

}  // namespace framework
