#include "framework/components.h"

#include "engine/world/registry.h"
#include "framework/assets/pool_mgr.h"
#include "framework/widgets/components.h"

namespace framework {

void RegisterFrameworkComponents() {
    RegisterWidgetComponents();
    ComponentRegistry& registry = Components();
    registry.Add<PoolMgr, AutoDespawn>();
}

}  // namespace framework
