#include "framework/components.h"

#include "engine/world/registry.h"
#include "framework/assets/pool_mgr.h"

namespace framework {

void RegisterFrameworkComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<PoolMgr, AutoDespawn>();
}

}  // namespace framework
