/*
 * Keeps the node tree consistent while nodes are created, moved, hidden and destroyed. Link and
 * Unlink change a node's parent pointer together with the list that holds it; roots sit in one of
 * two lists of the world instead. Whether a node is shown is cached in activeInTree, which
 * RefreshActive brings up to date for a subtree before it runs the components' hooks. Destroyed
 * nodes and removed components are handed to the world's graveyard.
 */
#include "engine/world/node.h"

#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace engine {

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
    auto* node = new Node;
    node->name = std::move(name);
    node->id = ++GetWorld().lastNodeId;
    ++GetWorld().nodeCount;
    node->Link(parent.Get());
    node->activeInTree = !parent || parent->activeInTree;
    return node;
}

void Node::Destroy() {
    // A hook run below may call Destroy on this node again; that call ends here.
    if (dying) return;
    dying = true;
    // With dying set the subtree counts as hidden, so its hooks run while it is still linked and
    // its parents can be reached.
    RefreshActive();
    for (const Handle<Component>& component : GetAllInChildren<Component>(Search::IncludeHidden)) {
        if (component) component->Shut();
    }
    // A hook may have destroyed a parent, and this node with it.
    if (!IsAlive()) return;
    // Needs parent to find the right list, so it comes before Bury, which clears it. Only the top
    // node is unlinked; those below go down with it.
    Unlink();
    Bury();
}

void Node::Bury() {
    for (Node* child : std::exchange(children, {})) child->Bury();
    for (const auto& component : components) component->Retire();
    parent = nullptr;
    dying = true;
    Retire();
    --GetWorld().nodeCount;
    GetWorld().graveyard.emplace_back(this);
}

void Node::MakePersistent() {
    parent ? parent->MakePersistent() : void(persistent = true);
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

std::vector<Node*>& Node::Siblings() const {
    if (parent) return parent->children;
    // Unlink searches the list that parent and dormant name at that moment, so a linked root whose
    // dormant changes must be moved to the other list too.
    return dormant ? GetWorld().dormantRoots : GetWorld().roots;
}

void Node::Link(Node* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    RefreshRect();
    if (parent) parent->onLayoutChange.Raise();
}

void Node::Unlink() {
    // Short-lived nodes are the newest, so look from the back.
    std::vector<Node*>& siblings = Siblings();
    // base() points one past the element found: in {a, b, c} a search for b gives c, and one back
    // is b. The node must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (Node* former = std::exchange(parent, nullptr)) former->onLayoutChange.Raise();
}

void Node::SetParent(Handle<Node> newParent, Keep keep) {
    if (!IsAlive() || newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(this)) Fail("{} can't be put inside itself", Path());

    // Read before Unlink, as all three are worked out through the old parent.
    const Vec3 worldPosition = Position(), worldScale = WorldScale();
    const Mat3 worldRotation = Rotation();
    Unlink();
    Link(newParent.Get());
    if (keep == Keep::World) {
        SetPosition(worldPosition);
        // Skipped when nothing turned, so the angles stay as last set and aren't rebuilt from a
        // matrix.
        if (Rotation() != worldRotation) SetEuler(EulerFromRotation(worldRotation));
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent of 4 becomes 0.5 locally. Under a parent flattened on
        // some axis the local scale is left alone.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(worldScale / inherited);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the node is taken out: moving a to 2 in {a, b, c} gives {b, c,
    // a}, and anything larger is clamped to the same end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->onLayoutChange.Raise();
}

bool Node::IsWithin(Handle<Node> ancestor) const {
    return this == ancestor.Get() || (parent && parent->IsWithin(ancestor));
}

Handle<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Names may repeat among siblings, so when the rest of the path fails below one match the
        // loop goes on to the next.
        if (const Handle<Node> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Handle<Node> Node::FindDeep(std::string_view wanted) const {
    for (Node* child : children) {
        if (const Handle<Node> found = child->name == wanted ? child : child->FindDeep(wanted)) return found;
    }
    return {};
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    if (parent) parent->onLayoutChange.Raise();
    RefreshActive();
}

// The whole subtree learns its state before any hook runs, so a hook never sees it half shown.
void Node::RefreshActive() {
    // Hooks show and hide other nodes, so calls share one stack, each using the stretch it added.
    std::vector<Handle<Component>>& affected = GetWorld().refreshStack;
    const std::size_t first = affected.size();
    FlagActive(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) {
        // Copied out, as a hook that shows another node can grow the stack and move its elements.
        const Handle<Component> component = affected[i];
        if (component) component->Refresh();
        // The handle is tested again because Refresh may have destroyed the component.
        if (component && !component->node->activeInTree) component->StopAllRoutines();
    }
    affected.resize(first);
}

void Node::FlagActive(std::vector<Handle<Component>>& affected) {
    const bool now = active && !dying && !dormant && (!parent || parent->activeInTree);
    // Nodes below depend on this one only through activeInTree, so if that stays the same the walk
    // can stop here.
    if (now == activeInTree) return;
    activeInTree = now;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (Node* child : children) child->FlagActive(affected);
}

void Node::CancelPending() {
    // A Lease remembers the count it was made at: one taken at 3 turns empty once this reaches 4.
    ++useCount;
    const auto cancel = [](Owner owner) {
        StopRoutines(owner);
        StopTimers(owner);
    };
    cancel(this);
    KillTweens(this);
    for (const auto& component : components) {
        cancel(component.get());
        KillTweens(component.get());
    }
    for (Node* child : children) child->CancelPending();
}

Component& Node::Attach(Component::Factory factory) {
    if (!IsAlive()) Fail("added a component to {}, which has been destroyed", name);
    Component& component = *components.emplace_back(factory());
    component.factory = factory;
    component.node = this;
    return component;
}

void Node::Remove(Component& component) {
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    component.Retire();
    // Ownership moves to the graveyard before the erase, so a component that removes itself still
    // has its memory when the call returns.
    GetWorld().graveyard.push_back(std::move(*found));
    components.erase(found);
}

}  // namespace engine
