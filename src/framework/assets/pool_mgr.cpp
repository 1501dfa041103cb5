/*
 * Has the pool take an object back DespawnTime after the object is enabled.
 */
#include "framework/assets/pool_mgr.h"

#include "engine/world/fields.h"

namespace framework {

void AutoDespawn::Bind(Fields& fields) {
    BIND(DespawnTime);
}

void AutoDespawn::OnEnable() {
    PoolMgr::Instance().SpawnPool().DespawnAfter(node, DespawnTime);
}

}  // namespace framework
