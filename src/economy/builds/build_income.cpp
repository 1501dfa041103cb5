// The income rates that rewards and time away are measured in.
#include "config/app_const.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"

namespace economy {
namespace {

// Each stall is reckoned at its own level and food price. An empty list gives 0.
std::int64_t SalesPerMinute(const Builds& stalls) {
    BuildDataMgr& estimates = BuildDataMgr::Instance();
    std::int64_t sum = 0;
    for (const BuildRef& stall : stalls) {
        sum += estimates.GetReckonFoodSellPerMin(stall->id, stall->level, estimates.GetFoodPrice(stall->id));
    }
    return sum;
}

std::int64_t IncomePerMinute() {
    try {
        const std::int64_t income = BuildDataMgr::Instance().GetADIncomePerMin(1);
        LogInfo(fmt::format("每分钟： {}", income));
        return income;
    } catch (const Error&) {
        // A rougher figure is better than a reward of nothing.
        LogError("每分钟计算出错");
        // This sum leaves out the bar and the vending machine, because GetAllUnlockStall does.
        return SalesPerMinute(BuildMgr::GetAllUnlockStall());
    }
}

}  // namespace

std::int64_t BuildMgr::GetEffPerMinGetCoin() {
    if (SceneChangeMgr::Instance().isLoading) return 0;
    // The product is a float, so incomes above about 16.7 million lose their last digits.
    return Saturate<std::int64_t>(static_cast<float>(IncomePerMinute()) * config::AppConst().comFaParam2[0]);
}

std::int64_t BuildMgr::GetAddCoinBuffer(int multiple) {
    // Widened first, so that the product can't overflow 64 bits before it is converted back.
    return (BigInteger(GetEffPerMinGetCoin()) * multiple).ToInt64();
}

std::int64_t BuildMgr::GetOfflineIncomePerMin() {
    Builds sellers = GetAllUnlockStall();
    // The bar is in no list of stalls, so it is added by hand once it is built.
    if (GetUserBuildLevelById(APPConst::btId) > 0) sellers.push_back(GetUserBuildDataById(APPConst::btId));
    return SalesPerMinute(sellers);
}

}  // namespace economy
