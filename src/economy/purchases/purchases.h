// Everything that is for sale in the current restaurant. Panels, tests and the driver all buy through these.
#pragma once

#include <vector>

#include "economy/purchases/purchase.h"

namespace economy {

Purchase StallPurchase(int id);
/// It takes the area's cover along, and brings the bar and its waiter or the vending machine.
Purchase AreaPurchase(int areaId);

/// These two are for the bar as well as the stalls.
Purchase FoodUpgrade(int id);
Purchase CapacityUpgrade(int id);
Purchase InventoryUpgrade(int id);
Purchase BarTimeUpgrade();

/// `index` is the item's place in BuildUpgradeMgr::GetOrderBuilds. The first is for the dining areas and the toilets.
Purchase FurnitureUpgrade(int areaId, int index);
Purchase KitchenUpgrade(int index);
Purchase BuffetUpgrade(int index);

Purchase DeskUpgrade();
Purchase DeskTimeUpgrade();
Purchase RestSeatPurchase();

Purchase VendingUpgrade();
/// Unlocks the goods at this place in the machine's list, or once they are unlocked puts one in.
Purchase GoodsPurchase(int index);

/// Hiring, or the next level.
Purchase StaffUpgrade(int id);

/// All of the above that are offered now.
std::vector<Purchase> AllPurchases();
/// Grants everything, up to the top level. For tests and pictures.
void FillRestaurant();

/// For a built stall: coins hurry its porter, and diamonds fill it at once. Without a porter, or with nothing missing,
/// they have a price but aren't offered.
Purchase HurriedRestock(int id);
Purchase InstantRestock(int id);

}  // namespace economy
