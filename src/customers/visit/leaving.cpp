// The way home, and the end of the visit.
#include "customers/bubbles/customer_bubbles.h"
#include "customers/routes/route_ids.h"
#include "customers/visit/dining_areas.h"
#include "framework/assets/pool_mgr.h"

namespace customers {

void CustomerMgr::ReturnOrLeave(CustomerNor& cn) {
    cn.IsConParam(config::APPConst::isHaveSeatTag) ? SelectDiningArea(cn, kUnset) : LeaveDirectly(cn);
}

// The walk to the start of the exit route goes in first, and CNLeave then adds the route itself.
void CustomerMgr::LeaveDirectly(CustomerNor& cn, Vec3 startPos) {
    WalkAcross(cn, startPos, leaveTf.at(exits::kToDoor).tfs.at(0)->Position(), Lane::Side);
    CNLeave(cn);
}

void CustomerMgr::WalkToExit(CustomerNor& cn, Lane lane) {
    WalkAcross(cn, leaveTf.at(exits::kToDoor).tfs.at(0)->Position(), lane);
}

// Areas other than the bar need a path found from startPos to the way out. At the bar they take
// the way out directly, and startPos isn't used.
void CustomerMgr::LeaveArea(CustomerNor& cn, int lineIndex, Vec3 startPos) {
    const Points& wayOut = GetLinkDiningPath(lineIndex, false);
    if (lineIndex != DiningLine::Bar) {
        cn.MoveToTargetPoint(BFS_Mgr::GetMoveList(mNavigate.at(lineIndex).bfs, startPos, wayOut.at(0)->Position()));
    }
    cn.MoveToTargetPoint(wayOut);
}

void CustomerMgr::CNLeave(CustomerNor& cn) {
    cn.curState = NCSuatus::Leave;
    cn.lineIndex = LeaveLine::ToDoor;
    cn.MoveToTargetPoint(leaveTf.at(exits::kToDoor).tfs);
}

void CustomerMgr::NewLeaveScene(CustomerNor& cn) {
    cn.lineIndex = LeaveLine::ToStreet;
    cn.MoveToTargetPoint(leaveTf.at(exits::kToStreet).tfs);
}

// The last of a couple to go frees a table that was taken for both but never given back.
void CustomerMgr::ReleaseWaitSeat(CustomerNor& cn) {
    const int line = cn.GetLocalCpTagValue(CpTag::DiningLine), seat = cn.GetLocalCpTagValue(CpTag::Seat);
    // While cp is still set the partner hasn't gone, and the table stays theirs. A table already
    // released, one never found and a stool at the bar are left alone too.
    if (cn.cp || cn.HasTag(CpTag::TableReleased) || seat < 0 || line == kUnset || line == DiningLine::Bar) return;
    std::vector<int>& cells = SeatCells(line);
    // The table was held for two, so both seats are cleared together; with only one cleared, the
    // hall's search would still pass the table over.
    cells.at(seat) = cells.at(economy::BuildMgr::GetCpOtherIndex(seat)) = 0;
    if (line == DiningLine::Hall) Events().TriggerEvent(EventKey::NCDiningEnd);
}

// Bubbles and the link to the partner are cleared while the customer is still in use. The node
// goes back to the pool last, so the next one to use it doesn't inherit them.
void CustomerMgr::LeaveSceneEnd(CustomerNor& cn) {
    TakeBackAll(cn);
    cn.ClearCpData();
    std::erase(unlockNCs, Handle<CustomerNor>(cn));
    ++Shared().despawned;
    PoolMgr::Instance().DespawnOne(cn.node);
}

}  // namespace customers
