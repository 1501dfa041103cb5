// A fixture for the staff: a real restaurant, with the work ordered by the test rather than by customers.
#pragma once

#include "customers/customer_mgr.h"
#include "drive/game_commands.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "framework/base/event_manager.h"
#include "scene/bubbles/ui_bb_node.h"
#include "staff/restocking/stock.h"
#include "staff/staff_events.h"
#include "staff/staff_mgr.h"
#include "support/business_test.h"

namespace staff {

// Opens a restaurant and stops the customers' visits, so that stalls empty and staff get work when
// the test says so. A test typically hires somebody by id, empties a stall and announces it, then
// waits for the worker's status to change. Stock is held by the shared managers and not by the
// fixture, so a change made by one helper is what the next one reads.
class StaffTest : public drive::BusinessTest {
protected:
    // Staff ids.
    static constexpr int kClerk = 2, kWaiter = 3, kBartender = 4, kCook = 5, kBaker = 6, kPorter = 11,
                         kSecondPorter = 12, kRunner = 15, kCleaner = 16, kSecondCleaner = 17, kUsher = 21;
    // The first porter prefers the first two stalls, in this order, and the second porter the third.
    static constexpr int kHotDogs = 12013, kSalads = 12014, kSweets = 12008;

    StaffTest() {
        Open();
        KeepCustomersOut();
    }

    // Start quits the running game and launches it from its save, so visits are stopped anew, once
    // the chapter is there.
    void Restart() {
        Start();
        drive::WaitForChapter(Player());
        KeepCustomersOut();
    }
    static void KeepCustomersOut() { customers::CustomerMgr::Instance->StopVisits(); }

    static StaffController& Staff() { return *StaffController::Instance; }
    // The id must be that of a present staff member whose agent is of this type, as the result is
    // dereferenced.
    template <class Agent>
    static Agent& The(int id) {
        return *Staff().FindStaff(id).As<Agent>();
    }
    void Hire(int id) {
        StaffMgr::Instance().UpgradeStaff(id);
        Wait(2);
    }

    static StallRef Stall(int id) { return economy::BuildMgr::GetBuildInfo(id); }
    static int Portions(int stall) { return economy::BuildDataMgr::Instance().GetStockeNum(stall); }
    // A stall at level 0 is first raised by one level. The loop ends at zero portions or at the
    // first sale refused, without which it could spin forever.
    static void SellOut(int stall) {
        if (Stall(stall)->level == 0) economy::BuildMgr::UpgradeBuilding(stall, 1);
        while (Portions(stall) > 0 && economy::BuildDataMgr::Instance().CostStock(stall).isSold) {
        }
    }
    // Adds just what is lacking: with an inventory of 20 and 5 portions left, 15 go in.
    static void Refill(int stall) {
        const int room = economy::Facilities().GetStallInventory(stall) - Portions(stall);
        economy::BuildDataMgr::Instance().AddStock(stall, static_cast<float>(room), 0, 0, true);
    }
    static void Request(int stall) { Events().TriggerEvent(EventKey::StockWork, StockUpdateEventData{stall, 0}); }
    // Empties before announcing, so whoever handles the event finds the stall without stock.
    static void RunOut(int stall) {
        SellOut(stall);
        Request(stall);
    }
    // Allows 150 seconds instead of the usual 30, and fails the test after that.
    void WaitFor(const Stock& worker, StockStatus status) {
        WaitUntil([&] { return worker.Status() == status; }, 150);
    }
    static Handle<scene::FlyBBBase> RingOf(int id) {
        return scene::UIBBNode::Instance().GetUserBBItem(scene::BBType::Restocking, id);
    }
};

}  // namespace staff
