/*
 * Collects the current offers into one list, and can grant them in rounds until none is left that
 * may be granted. Each round needs a new list, because a granted purchase changes the levels from
 * which the next offers are made.
 */
#include "economy/purchases/purchases.h"

#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "staff/staff_mgr.h"

namespace economy {

using namespace APPConst;

// Refused offers come back empty and are dropped by add. The two ways to restock are left out, as
// they raise no level.
std::vector<Purchase> AllPurchases() {
    std::vector<Purchase> all;
    const auto add = [&](Purchase purchase) {
        if (purchase.IsOffered()) all.push_back(std::move(purchase));
    };
    const auto itemCount = [](int areaId) { return std::ssize(BuildUpgradeMgr::GetOrderBuilds(areaId)); };

    for (const auto& stall : config::StallFood_DataBase::All()) {
        for (const auto offer : {StallPurchase, FoodUpgrade, CapacityUpgrade, InventoryUpgrade}) add(offer(stall.ID));
    }
    for (const auto& area : config::BuildArea_DataBase::All()) add(AreaPurchase(area.ID));
    for (const int areaId : {ptAreaId, wcAreaId, eLAreaId, ltAreaId}) {
        // Counts down from the last item: three items give 2, 1, 0, and an empty list gives no
        // call.
        for (int i = itemCount(areaId); i-- > 0;) add(FurnitureUpgrade(areaId, i));
    }
    for (int i = itemCount(kKitchenArea); i-- > 0;) add(KitchenUpgrade(i));
    for (int i = itemCount(ckAreaId); i-- > 0;) add(BuffetUpgrade(i));
    for (const auto offer : {BarTimeUpgrade, DeskUpgrade, DeskTimeUpgrade, RestSeatPurchase, VendingUpgrade})
        add(offer());
    for (int i = std::ssize(Facilities().ItemDataList()); i-- > 0;) add(GoodsPurchase(i));
    for (const auto& member : staff::StaffMgr::Instance().Staffs()) add(StaffUpgrade(member->id));
    return all;
}

void FillRestaurant() {
    // Stars, reviews and power can be waived; the other gates keep the records consistent.
    const auto isNext = [](const Purchase& purchase) {
        return purchase.gate.isOpen || purchase.gate.kind == Gate::Rating || purchase.gate.kind == Gate::Reviews;
    };
    // A gate that is shut in one round may be opened by that round's grants, so the loop ends only
    // after a round that granted nothing.
    for (bool hasGrown = true; hasGrown;) {
        hasGrown = false;
        bool isMachineServed = false;
        for (Purchase& purchase : AllPurchases()) {
            if (!isNext(purchase)) continue;
            // All the goods were offered the same free slot.
            if (purchase.gate.kind == Gate::RoomInMachine && std::exchange(isMachineServed, true)) continue;
            purchase.Grant();
            hasGrown = true;
        }
    }
}

}  // namespace economy
