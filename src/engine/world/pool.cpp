/*
 * Lends out copies of templates and takes them back for reuse. Spawn prefers an idle copy to a new
 * one and notes the loan by node id; Despawn ends the loan, hides the copy and shelves it.
 */
#include "engine/world/pool.h"

namespace engine {

void NodePool::Register(AssetRef<Template> source) {
    shelves[source->Prototype()->name].source = source;
}

Handle<Node> NodePool::Spawn(std::string_view name) {
    const auto found = shelves.find(name);
    if (found == shelves.end()) return {};
    Shelf& shelf = found->second;
    const Handle<Node> original = shelf.source->Prototype();

    Handle<Node> copy;
    // An idle copy may have been destroyed meanwhile, so dead handles are popped until one is
    // live; the one taken is popped too.
    for (; !copy && !shelf.idle.empty(); shelf.idle.pop_back()) copy = shelf.idle.back();
    if (!copy) copy = Instantiate(original, node);
    if (!copy) return {};

    spawned[copy->Id()] = {copy, &shelf};
    copy->SetAnchoredPosition3D(original->AnchoredPosition3D());
    copy->SetLocalEuler(original->LocalEuler());
    copy->SetLocalScale(original->LocalScale());
    copy->SetActive(true);
    return copy;
}

void NodePool::Despawn(Handle<Node> copy) {
    if (!IsSpawned(copy)) return;
    // The loan ends before hiding, so a Despawn from a handler that hiding sets off does nothing.
    Shelf& shelf = *spawned.extract(copy->Id()).mapped().shelf;
    copy->SetActive(false);
    if (!copy) return;
    copy->CancelPending();
    copy->SetParent(node, Keep::Local);
    shelf.idle.push_back(copy);
}

void NodePool::DespawnAfter(Handle<Node> copy, float seconds) {
    StartTimer(copy, seconds, [pool = Handle(this), copy] {
        if (pool) pool->Despawn(copy);
    });
}

void NodePool::DespawnAll() {
    // Over a duplicate, since Despawn takes entries out of spawned.
    for (const auto& [id, loan] : std::map(spawned)) {
        if (loan.copy) {
            Despawn(loan.copy);
        } else {
            spawned.erase(id);
        }
    }
}

}  // namespace engine
