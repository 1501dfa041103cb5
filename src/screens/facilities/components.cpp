/*
 * Hands the facility panels' component types to the engine's registry in one call. Nothing here
 * registers itself at start-up, so the types are unknown to the registry until this function has
 * run. Add takes them as template arguments, which is why the headers that define them are
 * included above; a new component needs both its header and its name in a list.
 */
#include "screens/facilities/components.h"

#include "engine/world/registry.h"
#include "screens/facilities/benefit/benefit_panel.h"
#include "screens/facilities/furniture/chair_panel.h"
#include "screens/facilities/furniture/cook_panel.h"
#include "screens/facilities/reception/explain_panel.h"
#include "screens/facilities/reception/reception_panel.h"
#include "screens/facilities/restock/replenishment_panel.h"
#include "screens/facilities/rooms/buffet_panel.h"
#include "screens/facilities/rooms/furniture_panels.h"
#include "screens/facilities/rooms/kitchen_panel.h"
#include "screens/facilities/shell/detail_pop_up.h"
#include "screens/facilities/shell/item_grid.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/facilities/staff/staff_ctrl.h"
#include "screens/facilities/staff/staff_item.h"
#include "screens/facilities/stalls/bar_interface.h"
#include "screens/facilities/stalls/food_upgrade_pop.h"
#include "screens/facilities/stalls/queue_point.h"
#include "screens/facilities/stalls/stall_detail_panel.h"
#include "screens/facilities/stalls/stall_interface.h"
#include "screens/facilities/stalls/stall_panel.h"
#include "screens/facilities/unlock/area_unlock_panel.h"
#include "screens/facilities/vending/cola_machine_ele.h"
#include "screens/facilities/vending/cola_machine_panel.h"

namespace screens {

void RegisterFacilityComponents() {
    Components().Add<DetailPopUp, LevelBar, OfferView, BenefitPanel, StaffCtrl, StaffItem, StaffElement>();
    // ItemGrid comes with the items of the various panels. The split into several calls only
    // groups the names, since each call adds to the same registry.
    Components().Add<ItemGrid, TableItem, ToiletItem, KitchenItem, BuffetItem, ChairItem>();
    Components().Add<RepastPanel, RapastDetailPanel, ToiletPanel, KitchenPanel, BuffetPanel>();
    // ChairPanel and CookPanel are listed but not their shared base AreaBrowserPanel, which has
    // pure virtual methods and can't be created itself.
    Components().Add<ReceptionPanel, ExplainPanel, ChairPanel, CookPanel>();
    Components().Add<StallPanel, BarPanel, StallInterface, BarInterface, QueuePoint>();
    Components().Add<StallDetailPanel, StallDetailItem, FoodUpgradePop>();
    Components().Add<AreaUnlockPanel, ReplenishmentPanel, ColaMachinePanel, ColaMachineEle>();
}

}  // namespace screens
