// Reuses copies of templates. An idle copy is hidden, with nothing pending on it.
#pragma once

#include <map>

#include "engine/world/template.h"

namespace engine {

/// Idle and fresh copies are children of the pool's node.
class NodePool : public Component {
public:
    /// Under the template's own name.
    void Register(AssetRef<Template> source);
    bool Has(std::string_view name) const { return shelves.contains(name); }

    /// An active copy with the template's local place; empty if the name isn't registered.
    Handle<Node> Spawn(std::string_view name);
    bool IsSpawned(Handle<Node> copy) const { return copy && spawned.contains(copy->Id()); }
    /// Does nothing unless the copy is out.
    void Despawn(Handle<Node> copy);
    /// Dropped if the copy comes back sooner.
    void DespawnAfter(Handle<Node> copy, float seconds);
    void DespawnAll();

private:
    struct Shelf {
        AssetRef<Template> source;
        std::vector<Handle<Node>> idle;
    };
    struct Loan {
        Handle<Node> copy;
        Shelf* shelf;
    };

    std::map<std::string, Shelf, std::less<>> shelves;
    std::map<int, Loan> spawned;
};

}  // namespace engine
