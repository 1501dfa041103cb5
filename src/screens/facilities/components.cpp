#include "screens/facilities/components.h"

#include "engine/world/registry.h"
#include "screens/facilities/benefit/benefit_panel.h"
#include "screens/facilities/furniture/chair_panel.h"
#include "screens/facilities/furniture/cook_panel.h"
#include "screens/facilities/reception/explain_panel.h"
#include "screens/facilities/reception/reception_panel.h"
#include "screens/facilities/rooms/buffet_panel.h"
#include "screens/facilities/rooms/furniture_panels.h"
#include "screens/facilities/rooms/kitchen_panel.h"
#include "screens/facilities/shell/detail_pop_up.h"
#include "screens/facilities/shell/item_grid.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/facilities/staff/staff_ctrl.h"
#include "screens/facilities/staff/staff_item.h"

namespace screens {

void RegisterFacilityComponents() {
    Components().Add<DetailPopUp, LevelBar, OfferView, BenefitPanel, StaffCtrl, StaffItem, StaffElement>();
    Components().Add<ItemGrid, MItemBase, RepastPanel, ToiletPanel, KitchenPanel, BuffetPanel>();
    Components().Add<ReceptionPanel, ExplainPanel, ChairPanel, CookPanel>();
}

}  // namespace screens
