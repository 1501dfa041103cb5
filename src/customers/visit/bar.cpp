// A drink after the meal. It is bought like anything at a stall, and drunk like a meal.
#include "customers/cus_evaluation_mgr.h"
#include "customers/visit/dining_areas.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

// With 5 points on the way in, they walk all 5 to a built bar and 4 otherwise. What happens next
// is settled by the arrival callback.
void CustomerMgr::GoToBar(CustomerNor& cn) {
    const Points& wayIn = GetLinkDiningPath(DiningLine::Bar, true);
    // Without a bar they stop a point short, outside its cover.
    const bool isBuilt = BuildMgr::GetUserBuildLevelById(APPConst::btId) >= 1;
    cn.targetStallId = APPConst::btId;
    cn.curState = NCSuatus::Null;
    WalkAcross(cn, wayIn.at(0)->Position(), Lane::Side);
    cn.MoveToTargetPoint(wayIn, static_cast<int>(wayIn.size()) - (isBuilt ? 0 : 1), false);
    cn.OnceArrived([this](CustomerNor& thirsty) { ArriveAtBar(thirsty); });
}

// The bar's level is read again here, since it may have been built during the walk. They buy only
// if a clean stool is free; with the stools taken they go home without a remark.
void CustomerMgr::ArriveAtBar(CustomerNor& cn) {
    if (BuildMgr::GetUserBuildLevelById(APPConst::btId) <= 0) {
        Say(cn, moment::kNoBar);
    } else if (HasCleanFreeStool()) {
        return NCBuyFoodQueue(cn, false);
    }
    LeaveDirectly(cn);
}

// Stools are checked once more, as someone may have sat down while the drink was being bought.
// With none left they take the bar's way out and go home.
void CustomerMgr::TakeDrinkToStool(CustomerNor& cn) {
    if (HasFreeStool()) return SelectDiningArea(cn, DiningLine::Bar);
    cn.MoveToTargetPoint(GetLinkDiningPath(DiningLine::Bar, false));
    LeaveDirectly(cn);
}

bool CustomerMgr::HasFreeStool() {
    const int stools = static_cast<int>(BuildMgr::GetCanUseCom(APPConst::btSeatId).size());
    return IsHaveSeatAndIsIsUnlock(APPConst::btSeatId, stools) > 0;
}

bool CustomerMgr::HasCleanFreeStool() {
    const int stools = static_cast<int>(diningSeats.at(DiningLine::Bar).tfs.size());
    return GetComBoOccupyIndex(APPConst::btSeatId, stools, 1, false) != kUnset && HasFreeStool();
}

// The caller decides whether they complain first; ChurnAtStall passes false, so its customers go
// quietly.
void CustomerMgr::LeaveBt(CustomerNor& cn, bool isEva) {
    if (isEva) Say(cn, moment::kBarFull);
    LeaveDirectly(cn);
}

}  // namespace customers
