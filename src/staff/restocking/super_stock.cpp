/*
 * Sends a resting worker out when the scene gets ready and again whenever a SuperStock event names
 * a stall. Both ways end in StartWork, and both pass over a worker whose status isn't Breath.
 */
#include "staff/restocking/super_stock.h"

#include "economy/builds/build_mgr.h"
#include "framework/base/event_manager.h"

namespace staff {

void SuperStock::ReadyMode(Handle<Node> putOnRoot) {
    Stock::ReadyMode(putOnRoot);
    if (Status() == StockStatus::Breath) {
        const StallRef firstStall = economy::BuildMgr::GetUserBuildDataById(config::APPConst::kcId);
        if (firstStall && firstStall->level > 0) StartWork(firstStall);
    }
    Events().RegisterEvent(EventKey::SuperStock, this, &SuperStock::SuperStockEvent);
}

void SuperStock::SuperStockEvent(int stallId) {
    // A stall whose request is already taken is left to whoever took it.
    if (Status() != StockStatus::Breath || Controller().GetStallState(stallId)) return;
    StartWork(economy::BuildMgr::GetUserBuildDataById(stallId));
}

}  // namespace staff
