/*
 * Runs the frame, finds nodes and takes the node tree down. Update alternates the phase signals
 * with passes over the components: SetUpdating queues a component that hasn't started,
 * StartPending starts it and enters it in the update lists, and UpdateList::Run calls the hooks.
 * Hooks may create, disable or destroy things at any point, so the loops here work on handles,
 * copies or indexes. The graveyard is emptied as the last step of a frame.
 */
#include "engine/world/world.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

// Depth first, a parent before its children. With ActiveOnly an inactive node hides its whole
// subtree.
template <class Match>
Handle<Node> FindNode(const std::vector<Node*>& nodes, Search search, const Match& match) {
    for (Node* node : nodes) {
        if (!node->IsActive() && search == Search::ActiveOnly) continue;
        if (const Handle<Node> found = match(*node)) return found;
        if (const Handle<Node> found = FindNode(node->ChildList(), search, match)) return found;
    }
    return {};
}

template <class Choose>
void DestroyRoots(const std::vector<Node*>& roots, Choose choose) {
    // Walks a copy made of handles, since destroying one root can change the list or take other
    // roots with it; those handles then test false.
    for (const Handle<Node>& root : std::vector<Handle<Node>>(roots.begin(), roots.end())) {
        if (root && choose(*root)) root->Destroy();
    }
}

}  // namespace

World::~World() {
    DestroyAll();
    // Dormant roots have their own list, which DestroyAll doesn't touch.
    DestroyRoots(dormantRoots, [](Node&) { return true; });
    // A component may hold the last reference to a template, whose prototype then joins the graveyard.
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

void World::Update(float realSeconds, std::optional<float> wallSeconds) {
    Time::Advance(realSeconds, wallSeconds.value_or(realSeconds));
    Input::Advance();
    StartPending();
    RunPhase(Phase::Input);
    RunPhase(Phase::Physics);
    // Repeated before each component pass, so that what the phases before it created starts first.
    StartPending();
    updates.Run(&Component::OnUpdate);
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    StartPending();
    lateUpdates.Run(&Component::OnLateUpdate);
    RunPhase(Phase::Layout);
    RunPhase(Phase::EndOfFrame);
    // The list is swapped out before it is cleared, so objects that join during the clearing land
    // in a fresh list and wait for the next frame.
    if (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

void World::StartPending() {
    // Goes by index and rereads the size, because OnStart may queue more components; these start
    // in the same call.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (!component || !component->live || component->started) continue;
        // Must come before SetUpdating, which would otherwise queue the component again instead of
        // listing it.
        component->started = true;
        SetUpdating(*component, true);
        Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void World::SetUpdating(Component& component, bool updating) {
    if (!component.started) {
        if (updating) starting.emplace_back(component);
        return;
    }
    updates.Set(component, updating);
    lateUpdates.Set(component, updating);
}

void World::UpdateList::Set(Component& component, bool member) {
    int& index = component.*slot;
    // A negative slot means the component isn't in this list, so repeated calls change nothing.
    if (member && index < 0 && component.*wanted) {
        index = static_cast<int>(members.size());
        members.push_back(&component);
    } else if (!member && index >= 0) {
        // Leaves a null gap rather than erasing, which keeps the other slots and a running pass
        // valid.
        members[std::exchange(index, -1)] = nullptr;
    }
}

void World::UpdateList::Run(void (Component::*hook)()) {
    bool hasGaps = false;
    // The count is fixed up front: members added during the pass wait for the next one.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i];
        if (component) Guarded([&] { (component->*hook)(); });
        if (component && !(component->*wanted)) Set(*component, false);
        hasGaps |= !members[i];
    }
    if (!hasGaps) return;
    std::erase(members, nullptr);
    // Closing the gaps moves members, so their slots are renumbered: 0, 2, 3 become 0, 1, 2.
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->*slot = static_cast<int>(i);
}

void World::SetFocused(bool value) {
    if (focused == value) return;
    focused = value;
    for (const Handle<Component>& component : FindAll<Component>()) {
        // Checked again here, as an earlier hook may have destroyed or disabled this one.
        if (component && component->live) Guarded([&] { component->OnFocus(value); });
    }
    onFocus.Raise(value);
}

void World::Quit() {
    // The flag is set before the hooks run, so a hook that calls Quit returns at once.
    if (std::exchange(quit, true)) return;
    for (const Handle<Component>& component : FindAll<Component>()) {
        if (component && component->live) Guarded([&] { component->OnQuit(); });
    }
    onQuit.Raise();
}

Handle<Node> World::Find(std::string_view path, Search search) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    // For "A/B/C", looks for a node named A and asks it for "B/C". An A without that path doesn't
    // end the search; the walk goes on to the next A.
    return FindNode(roots, search, [&](Node& node) -> Handle<Node> {
        if (node.name != path.substr(0, slash)) return {};
        const Handle<Node> found = slash == path.npos ? node : node.Find(path.substr(slash + 1));
        return found && (found->IsActiveInTree() || search == Search::IncludeHidden) ? found : nullptr;
    });
}

Handle<Node> World::FindWithTag(std::string_view tag) const {
    return FindNode(roots, Search::ActiveOnly, [&](Node& node) { return Handle(node.tag == tag ? &node : nullptr); });
}

void World::ClearScene() {
    DestroyRoots(roots, [](Node& root) { return !root.persistent; });
}

void World::DestroyAll() {
    // Hooks may make new nodes as the old ones go; a few rounds clear those without risking an endless loop.
    for (int round = 0; round < 8 && !roots.empty(); ++round) DestroyRoots(roots, [](Node&) { return true; });
}

void ResetEngine() {
    if (auto* world = FindService<World>()) {
        // Persistent roots outlast the scene's, and all nodes go before the services, so hooks can
        // still reach both.
        world->ClearScene();
        world->DestroyAll();
    }
    ResetServices();
    ClearFaults();
}

}  // namespace engine
