// What is remembered about customers: the catalogue, couples, outfits and bubble counts.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct CustomerSerData {
    /// The special guests met so far.
    std::vector<int> csIds;
    /// {id, index} of variants that are unlocked but haven't visited yet.
    std::vector<SavedArray<int>> newCnIds;
    /// {id, index} of variants that have visited and are still marked as new.
    std::vector<SavedArray<int>> lastUnlockCnIds;

    SAVED_FIELDS("Orvane.CustomerSerData", csIds, newCnIds, lastUnlockCnIds)
};

struct LoveTypeModel {
    LoveTypeModel() = default;
    LoveTypeModel(int id, bool isUnlock, bool isNew, bool isActive)
        : id(id), isUnlock(isUnlock), isNew(isNew), isActive(isActive) {}

    int id = 0;
    bool isUnlock = false;
    bool isNew = false;
    bool isCanUnlock = false;
    /// Its bonus is doubled.
    bool isActive = false;

    SAVED_FIELDS("LoveTypeModel", id, isUnlock, isNew, isCanUnlock, isActive)
};

struct LoveData {
    /// In the order of the LoveMap table.
    RecordList<LoveTypeModel> dataList;

    SAVED_FIELDS("LoveData", dataList)
};

/// Outfits, all by customer id.
struct FashSerData {
    /// Visits to each stall.
    OrderedMap<int, OrderedMap<int, int>> sFashData;
    OrderedMap<int, int> sUseFashDic;
    OrderedMap<int, std::vector<int>> haveFashDic;
    bool isInit = true;

    SAVED_FIELDS("Orvane.FashSerData", sFashData, sUseFashDic, haveFashDic, isInit)
};

struct BubbleSerData {
    OrderedMap<int, int> sCusGTStallDic;
    /// One count for each of the four levels.
    OrderedMap<int, SavedArray<int>> sNewCusGTStallDic;
    std::vector<int> sCusHappyIds;

    SAVED_FIELDS("Orvane.BubbleSerData", sCusGTStallDic, sNewCusGTStallDic, sCusHappyIds)
};

}  // namespace framework
