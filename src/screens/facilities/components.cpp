#include "screens/facilities/components.h"

#include "engine/world/registry.h"
#include "screens/facilities/benefit/benefit_panel.h"
#include "screens/facilities/shell/detail_pop_up.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/facilities/staff/staff_ctrl.h"
#include "screens/facilities/staff/staff_item.h"

namespace screens {

void RegisterFacilityComponents() {
    Components().Add<DetailPopUp, LevelBar, OfferView, BenefitPanel, StaffCtrl, StaffItem, StaffElement>();
}

}  // namespace screens
