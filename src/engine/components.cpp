#include "engine/components.h"

#include "engine/ui/components.h"
#include "engine/world/picking.h"
#include "engine/world/pool.h"
#include "engine/world/registry.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<BoxCollider, NodePool>();
    RegisterInterfaceComponents();
}

}  // namespace engine
