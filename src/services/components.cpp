#include "services/components.h"

#include "engine/world/registry.h"
#include "services/bridges/kochava_sdk_manager.h"

namespace services {

void RegisterServiceComponents() {
    Components().Add<KochavaConfiguration>();
}

}  // namespace services
