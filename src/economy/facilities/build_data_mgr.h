// The stalls' stock of portions, and the estimates of income. Stock isn't saved: each chapter entry rolls it anew.
#pragma once

#include <array>

#include "config/fixed_constants.h"
#include "engine/core/ordered_map.h"
#include "framework/base/singleton.h"

namespace economy {

class BuildDataMgr : public SingleClass<BuildDataMgr> {
public:
    /// How AddStock reads its amount.
    static constexpr int kPortions = 0, kShareOfCapacity = 1;
    /// The bar's sales never use stock.
    static constexpr std::array ignoreIds{config::APPConst::btId};

    struct Sale {
        bool isSold = true;
        /// What is left is enough for another.
        bool foodNumTag = true;
        int remainNum = 100;
    };

    // Stock. A stall's own is at index 0; a stock that was never touched counts as full.
    void InitData();
    /// Returns the portions added. It doesn't stop at the capacity.
    int AddStock(int id, float param1, int index, int addStockType, bool isNote);
    /// Takes the portions of one purchase, if they are there. The bar needs none.
    Sale CostStock(int id, int index = 0);
    int GetStockeNum(int id, int index = 0);
    bool IsCanBoughtFood(int id, int index = 0) const;
    /// The capacity.
    static int GetLibraryNum(int id, int index = 0);
    static int PortionsPerSale(int id);
    /// Refills every stock that has run out.
    void AddAllStock();
    /// The first stall that has run out, or -1.
    int GetStallNeedAddStockId() const;
    /// Puts the out-of-stock sign over a tray line, or over a stall that has nothing left; and takes it down.
    void SendStockBB(int id, int index = 0);
    static void CancelRemainBB(int id, int index = 0);

    // Estimates, in coins a minute.
    static std::int64_t GetFoodPrice(int id);
    /// One stall, if its counters were never idle.
    static std::int64_t GetReckonFoodSellPerMin(int id, int level, std::int64_t foodSell);
    /// One stall's share of the customers; `pos` is the places of all stalls together.
    static std::int64_t GetReckonGetCusNum(int id, int pos, std::int64_t foodSell);
    /// The whole restaurant: the sum of a base amount and the next three, times `rate`.
    static std::int64_t GetADIncomePerMin(float rate);
    static std::int64_t TotalIncome();
    static std::int64_t TotalIncomeInEfficient(std::int64_t income);
    static std::int64_t ToltalIncomeInStaff(std::int64_t income);
    /// The power budget in thousands, cut to its first digit below 1000.
    static float Factor();

    /// Customers a minute, and those lost each minute.
    static int GetCusInEffic();
    static int GetCusLoseEffic();
    static int GetCusCalNum();
    static int GetCtOutQueueNum();
    static int GetWcAdornMV(int id, int index);

    /// A developer switch: every purchase takes ten portions.
    bool isOnceClearAllFood = false;

private:
    const int* FindStock(int id, int index) const;

    OrderedMap<int, OrderedMap<int, int>> newStocks;
};

}  // namespace economy
