// The dirt on each dining seat. A seat that is dirty enough is marked and stays empty until it is cleaned. Not saved.
#pragma once

#include "engine/core/ordered_map.h"
#include "framework/base/singleton.h"

namespace staff {

class ChairRubbishMgr : public CSingleton<ChairRubbishMgr> {
public:
    static constexpr int kMostDirt = 100;
    static constexpr int kEverySeat = -1;

    /// Returns the seat's dirt. If that closes the seat, a cleaner is called with `isNoteClear`; without it `state`
    /// becomes 1, and calling one is left to the caller.
    int AddRubbionValue(int buildId, int index, int& state, int value, bool isNoteClear);
    int GetRubbleValue(int buildId, int index) const;
    bool IsCanUserChair(int buildId, int index) const;
    /// Any of its seats is closed.
    bool IsHaveRubble(int buildId) const;
    /// The first seat with any dirt, or -1.
    int GetChairIndexById(int buildId) const;

    void ClearRubbleValue(int buildId, int index, float time = 0);
    /// Hides the mark, and leaves the dirt.
    static void CleanTable(int buildId, int index, float time = 0);
    void ClearData() { rubbionDic.clear(); }

    /// A developer switch: one meal closes a seat.
    bool isFastAddRubble = false;

private:
    int FirstSeatWith(int buildId, int leastDirt) const;

    /// By dining build, then seat.
    OrderedMap<int, OrderedMap<int, int>> rubbionDic;
};

}  // namespace staff
