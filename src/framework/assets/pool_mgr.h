// The one pool of reused scene objects: coins, effects, customers and tiles.
#pragma once

#include "engine/world/pool.h"
#include "framework/base/singleton.h"

namespace framework {

class PoolMgr : public Singleton<PoolMgr> {
public:
    /// The pool beside it on the manager object.
    NodePool& SpawnPool() { return *node->GetOrAdd<NodePool>(); }

    void CreatePool(AssetRef<Template> source) { SpawnPool().Register(std::move(source)); }
    /// Does nothing unless the pool handed the object out.
    void DespawnOne(Handle<Node> trans) { SpawnPool().Despawn(trans); }
    void DespawnAll() { SpawnPool().DespawnAll(); }
};

/// Returns its object to the pool a while after each time it appears.
class AutoDespawn : public Component {
public:
    void Bind(Fields& fields) override;

    float DespawnTime = 10;

protected:
    void OnEnable() override;
};

}  // namespace framework
