// The staff controller's restock requests and pick-up points: which worker serves which stall.
#include "config/tables/staff.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "staff/restocking/stock.h"
#include "staff/staff_events.h"

namespace staff {
namespace {

using economy::BuildMgr;

/// A stall with this many portions is in no need of the super stock worker.
constexpr int kPlenty = 1000;

// The order of this list matters: TriggerStockMessage tries the stalls from first to last.
const config::Ints& PreferredStalls(int staffId) {
    return config::Staff_DataBase::GetPropertyByID(staffId)->priorityPutOn;
}

bool Prefers(const Stock& worker, int stallId) {
    return std::ranges::count(PreferredStalls(worker.Id), stallId) > 0;
}

template <class Test>
Handle<Stock> First(const std::vector<Handle<Stock>>& workers, Test test) {
    const auto found = std::ranges::find_if(workers, [&](const Handle<Stock>& worker) { return test(*worker); });
    return found == workers.end() ? nullptr : *found;
}

}  // namespace

// Goes through all pending stalls, so requests left over from earlier are tried again along with
// the new one. A request is taken only once a worker is found; otherwise it stays pending.
void StaffController::UpdateStock(const StockUpdateEventData& request) {
    SaveStockMessage(request.id);
    for (const int stallId : stockList.Pending()) {
        const auto worker = FindStockByStallId(stallId);
        if (worker && stockList.Take(stallId)) worker->StartWork(BuildMgr::GetUserBuildDataById(stallId));
    }
}

// A free worker who prefers the stall comes first, then any free worker; ties go to the earlier
// one in the list.
Handle<Stock> StaffController::FindStockByStallId(int stallId) const {
    const auto own = First(stocks, [=](const Stock& worker) { return worker.IsFree() && Prefers(worker, stallId); });
    return own ? own : First(stocks, [](const Stock& worker) { return worker.IsFree(); });
}

// Busy workers count here too. With no workers at all the empty result is returned, so front is
// not called on an empty list.
Handle<Stock> StaffController::FindInAreaStock(int stallId) const {
    const auto own = First(stocks, [=](const Stock& worker) { return Prefers(worker, stallId); });
    return own || stocks.empty() ? own : stocks.front();
}

Handle<Stock> StaffController::FindNearestStock(Vec3 point) const {
    return Nearest(stocks, [=](const Stock& worker) {
        // Measured from the start of the worker's path, not from where they stand.
        return worker.IsFree() ? glm::distance(worker.EnterPath->Position(), point) : kFarthest;
    });
}

// Takes the worker's preferred stalls in their listed order, then the oldest request of all. Null
// means nothing is pending.
StallRef StaffController::TriggerStockMessage(int id) {
    for (const int stallId : PreferredStalls(id)) {
        if (stockList.Take(stallId)) return BuildMgr::GetUserBuildDataById(stallId);
    }
    const auto oldest = stockList.TakeOldest();
    return oldest ? BuildMgr::GetUserBuildDataById(*oldest) : nullptr;
}

// A pending request goes before a stall that is merely low.
StallRef StaffController::FindMaxUnavailableStall() {
    if (const auto oldest = stockList.TakeOldest()) return BuildMgr::GetUserBuildDataById(*oldest);

    StallRef emptiest;
    int least = kPlenty;
    for (const StallRef& stall : BuildMgr::GetAllUnlockStall()) {
        if (GetStallState(stall->id)) continue;
        const int portions = economy::BuildDataMgr::Instance().GetStockeNum(stall->id);
        // Full stalls are skipped, and a tie keeps the earlier stall: with 40, 12 and 12 portions
        // the first 12 wins. Starting from kPlenty rules out stalls with 1000 or more.
        if (portions >= least || portions >= economy::Facilities().GetStallInventory(stall->id)) continue;
        emptiest = stall;
        least = portions;
    }
    if (!emptiest) return nullptr;
    // Added and taken at once, so that the stall counts as being served and is not pending for
    // another worker.
    stockList.Add(emptiest->id);
    stockList.Take(emptiest->id);
    return emptiest;
}

void StaffController::AddStockList(int id) {
    if (stockList.Take(id)) LogInfo("添加到加速");
}

void StaffController::RefreshStockStatus(const StallRef& build) {
    // Left open, the request would stay taken by a worker who is no longer coming.
    ClearStockDicData(build->id);
    ResetOtherStockStatus(nullptr, build);
}

// Resets the first other worker bound for this stall. A null needStock excludes nobody.
void StaffController::ResetOtherStockStatus(Handle<Stock> needStock, const StallRef& build) {
    const auto other = First(stocks, [&](const Stock& worker) {
        return &worker != needStock.Get() && worker.targetBDM && worker.targetBDM->id == build->id;
    });
    if (other) other->ResetStatus();
}

PickUpRef StaffController::GetEmptyPickUpPoint() {
    for (const PickUpRef& point : pickUpPointInfos) {
        // The exchange tests and reserves the point in one step; null means that all are occupied.
        if (!std::exchange(point->isOccupy, true)) return point;
    }
    return nullptr;
}

void StaffController::RecoverPickUpStatus(const PickUpRef& info) {
    // The connect state is cleared only when the point was occupied, so a null or already free
    // point changes nothing.
    if (info && std::exchange(info->isOccupy, false)) ClearConnectState(info->index);
}

}  // namespace staff
