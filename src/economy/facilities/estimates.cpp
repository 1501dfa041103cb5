// BuildDataMgr's estimates of income. They are rough by design, and in single precision.
#include "config/app_const.h"
#include "customers/catalogue/arrivals.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "staff/staff_mgr.h"

namespace economy {

using namespace APPConst;

namespace {

constexpr float kMinute = 60;
constexpr float kStallsPerVisit = 3;

// The values index ADsIncomeParam, so their order must stay that of the configured weights.
enum IncomeTerm { baseCount, totalIncomeFactor, efficentFactor, staffFactor };

float Weight(IncomeTerm term) {
    return config::AppConst().ADsIncomeParam[term];
}

// A float holds every whole number exactly only up to 16,777,216, so larger amounts may lose their
// last digits here.
float Real(std::int64_t amount) {
    return static_cast<float>(amount);
}

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
std::int64_t Nearest(float amount) {
    return RoundHalfEven<std::int64_t>(amount);
}

}  // namespace

std::int64_t BuildDataMgr::GetFoodPrice(int id) {
    return Facilities().GetFoodSellPrice(id);
}

std::int64_t BuildDataMgr::GetReckonFoodSellPerMin(int id, int level, std::int64_t foodSell) {
    // A meal time of 4 seconds at 2 places gives 60 / 4 * 2 = 30 sales a minute. The time must not
    // be zero.
    const float sales = kMinute / UIPanelComMgr::GetTakeMealTime(id, level) * Real(Facilities().GetStallTakePos(id));
    return Nearest(config::AppConst().ReckonParam * sales * Real(foodSell));
}

std::int64_t BuildDataMgr::GetReckonGetCusNum(int id, int pos, std::int64_t foodSell) {
    if (pos <= 0) return 0;
    UIPanelComMgr& facilities = Facilities();
    const float worth =
        LoveMapAttribute::Instance().GetStallBuff(id) * Real(foodSell) * Real(facilities.GetCurStallPos(id));
    // The factor is a percentage, so 20 multiplies the result by 1.2 and 0 leaves it alone.
    const float reviews = Real(facilities.RidershipFactor()) / 100 + 1;
    return Nearest(config::AppConst().ReckonParam * worth * facilities.GetIdealCount() * reviews * kStallsPerVisit /
                   Real(pos));
}

std::int64_t BuildDataMgr::GetADIncomePerMin(float rate) {
    // Worked out once and handed to both surcharges, so that they build on the same income. The
    // terms are added as a BigInteger because their sum could overflow 64 bits.
    const std::int64_t income = TotalIncome();
    const BigInteger sum = BigInteger(income) + Saturate<int>(Weight(baseCount)) + TotalIncomeInEfficient(income) +
                           ToltalIncomeInStaff(income);
    return Nearest(sum.ToFloat() * rate);
}

std::int64_t BuildDataMgr::TotalIncome() {
    UIPanelComMgr& facilities = Facilities();
    const float flow = facilities.GetIdealCount();
    const float places = Real(facilities.GetTotalPos());
    float sum = 0;
    for (const BuildRef& stall : BuildMgr::GetAllUnlockStall()) {
        // A stall's share of the flow follows its places: a flow of 30 over 3 places, at price 5
        // and 2 places, adds 30 / 3 * 5 * 2 = 100. Dividing inside the loop means that with no
        // stall unlocked nothing is divided by zero places.
        sum += flow / places * Real(GetFoodPrice(stall->id)) * Real(facilities.GetCurStallPos(stall->id));
    }
    // The bar adds price times seats, not scaled by the flow, and only once it is built.
    if (BuildMgr::GetUserBuildLevelById(btId) > 0) sum += Real(GetFoodPrice(btId)) * Real(facilities.GetBarSeats(btId));
    return Nearest(sum * Weight(totalIncomeFactor));
}

std::int64_t BuildDataMgr::TotalIncomeInEfficient(std::int64_t income) {
    UIPanelComMgr& facilities = Facilities();
    const float services = kMinute / facilities.GetTakeNumTime(zdtId) + facilities.GetBuffetRatio() +
                           facilities.GetRepastRatio() + facilities.GetBarRatio();
    return Nearest(Weight(efficentFactor) * (Factor() * services * Real(income)));
}

std::int64_t BuildDataMgr::ToltalIncomeInStaff(std::int64_t income) {
    int levels = 0;
    // A negative level counts as zero, so it can't lower the sum.
    for (const auto& member : staff::StaffMgr::Instance().Staffs()) levels += std::max(member->level, 0);
    return Nearest(Weight(staffFactor) * (Real(income) * Real(levels)));
}

// Integer division keeps only the leading step: 2345 gives 2, 250 gives 0.2 and 95 gives 0.09.
// Below 10 the result is 0, which cancels the whole efficiency term.
float BuildDataMgr::Factor() {
    const int power = Wallet().GetMaxPower();
    if (power >= 1000) return Real(power / 1000);
    if (power >= 100) return Real(power / 100) / 10;
    return Real(power / 10) / 100;
}

int BuildDataMgr::GetCusInEffic() {
    return customers::CustomerLogic::GetCnflowNum();
}

int BuildDataMgr::GetCusLoseEffic() {
    return customers::CustomerLogic::OutFlowEff();
}

int BuildDataMgr::GetCusCalNum() {
    return BuildMgr::State().allUnlockSeatNum;
}

int BuildDataMgr::GetCtOutQueueNum() {
    return BuildMgr::GetOccRestAreaQueueNum();
}

int BuildDataMgr::GetWcAdornMV(int id, int index) {
    return Saturate<int>(Facilities().GetAreaTakeMealMoodValue(id, index, wcAreaId));
}

}  // namespace economy
