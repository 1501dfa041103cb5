/*
 * Runs the registration function of each module in turn, starting with the engine's own. Launch
 * calls it before it mounts the packages and switches to a scene, because the components that a
 * scene names must be known by the time its content is read. A new module needs its call here.
 */
#include "app/components.h"

#include "activities/components.h"
#include "customers/components.h"
#include "devtools/authoring/components.h"
#include "devtools/components.h"
#include "economy/components.h"
#include "engine/components.h"
#include "framework/components.h"
#include "scene/components.h"
#include "screens/facilities/components.h"
#include "screens/main/components.h"
#include "services/components.h"
#include "staff/components.h"
#include "tilegame/components.h"

namespace app {

void RegisterComponents() {
    engine::RegisterEngineComponents();
    framework::RegisterFrameworkComponents();
    economy::RegisterEconomyComponents();
    customers::RegisterCustomerComponents();
    scene::RegisterSceneComponents();
    staff::RegisterStaffComponents();
    devtools::RegisterAuthoringComponents();
    screens::RegisterFacilityComponents();
    screens::RegisterMainScreenComponents();
    activities::RegisterActivityComponents();
    services::RegisterServiceComponents();
    tilegame::RegisterTileGameComponents();
    devtools::RegisterDevtoolComponents();
}

}  // namespace app
