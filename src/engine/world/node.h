// The tree that scenes and panels are made of. Every node has a place in space and, for the interface, a rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/world/component.h"

namespace engine {

/// Whether a search also enters hidden nodes. The node asked, and its parents, may be hidden either way.
enum class Search { ActiveOnly, IncludeHidden };

/// What reparenting preserves.
enum class Keep { World, Local };

/// Lookups give an empty handle when they find nothing, and using that is an error rather than a crash.
class Node final : public Object {
public:
    static Handle<Node> Create(std::string name = "", Handle<Node> parent = {});
    /// Hooks run and handles die at once; the memory stays until the frame ends, so a callback may finish safely.
    void Destroy();
    /// Lets this node's root survive scene changes.
    void MakePersistent();

    std::string name;
    std::string tag;
    /// 0 to 31, for picking.
    int layer = 0;
    /// Never reused within a game.
    int Id() const { return id; }
    /// "Root/Child/Name"
    std::string Path() const;

    // The tree.

    Handle<Node> Parent() const { return parent; }
    /// Becomes the last child; an empty handle makes it a root.
    void SetParent(Handle<Node> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Handle<Node> Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<Node>> Children() const { return {children.begin(), children.end()}; }
    /// The list itself, for walks that change nothing.
    const std::vector<Node*>& ChildList() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for the node itself too.
    bool IsWithin(Handle<Node> ancestor) const;
    /// By a path of child names, "sheet/title". Hidden nodes are found too.
    Handle<Node> Find(std::string_view path) const;
    /// The first node of this name at any depth, depth first.
    Handle<Node> FindDeep(std::string_view wanted) const;

    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    /// Runs the hooks of the whole subtree before it returns. Hiding ends its components' routines.
    void SetActive(bool value);

    /// Ends every routine, timer and tween in the subtree, and every Lease on it. Pools do this on return.
    void CancelPending();
    int UseCount() const { return useCount; }

    // Components.

    template <class T>
    Handle<T> Add() {
        auto& added = static_cast<T&>(Attach(&MakeComponent<T>));
        const Handle<T> handle(added);
        static_cast<Component&>(added).Refresh();
        return handle;
    }
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    Handle<T> GetOrAdd() {
        const Handle<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// This node first, then upwards.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// This node first, then depth first.
    template <class T>
    Handle<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Handle<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->active || search == Search::IncludeHidden) found = (*child)->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        Collect(found, search);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }
    /// Adds a component without waking it, for loaders that fill in its fields first.
    Component& Attach(Component::Factory factory);

    // Place. Angles are in degrees.

    Vec3 LocalPosition() const { return position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 value) { SetAnchoredPosition3D(value - Vec3(AnchorPoint(), 0)); }
    /// As last set, so 270 stays 270 and -90 stays -90.
    Vec3 LocalEuler() const { return euler; }
    void SetLocalEuler(Vec3 degrees);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 value);
    Vec3 Euler() const { return parent ? EulerFromRotation(Rotation()) : euler; }
    void SetEuler(Vec3 degrees);
    Mat3 Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }
    /// The product of the scales up the tree.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
    Vec3 Right() const { return Rotation()[0]; }
    Vec3 Up() const { return Rotation()[1]; }
    Vec3 Forward() const { return Rotation()[2]; }
    /// About one of its own axes.
    void Rotate(Vec3 axis, float degrees) { SetLocalEuler(EulerFromRotation(rotation * RotationAbout(axis, degrees))); }

    const Mat4& WorldMatrix() const {
        if (matrixDirty) UpdateMatrix();
        return matrix;
    }
    Vec3 ToWorld(Vec3 local) const { return Transform(WorldMatrix(), local); }
    /// Zero if the node is scaled to nothing.
    Vec3 ToLocal(Vec3 world) const;
    /// Changes whenever the world matrix or the rectangle may have, so others can cache what follows from them.
    std::uint32_t PlaceVersion() const {
        if (matrixDirty) UpdateMatrix();
        return placeVersion;
    }

    // Rectangle. Anchors are fractions of the parent's rectangle and the pivot of the node's own; (0, 0) is bottom
    // left.

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(position); }
    void SetAnchoredPosition(Vec2 value) { SetAnchoredPosition3D(Vec3(value, position.z)); }
    Vec3 AnchoredPosition3D() const { return position; }
    void SetAnchoredPosition3D(Vec3 value) {
        if (position == value) return;
        position = value;
        MarkMoved();
    }
    /// What the size adds to the span between the anchors: the size itself unless the node is stretched.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - (size - sizeDelta)); }
    /// The corners' distances from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent's rectangle, unturned and unscaled.
    void Stretch();
    /// Around the pivot, which is the node's origin.
    Rect LocalRect() const { return {-size * pivot, size * (1.f - pivot)}; }
    /// Made by a template with rectangle attributes, or given any since.
    bool HasRect() const { return hasRect; }

    /// Raised when the node's size changes, or a child is added, removed, moved in order, shown, hidden or resized.
    /// Layouts listen to it, and should only mark themselves dirty there.
    Signal<> onLayoutChange;

private:
    friend class Component;
    friend class World;
    friend class Template;
    friend class NodeCopier;

    Node() = default;

    template <class T>
    void Collect(std::vector<Handle<T>>& found, Search search) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Node* child : children) {
            if (child->active || search == Search::IncludeHidden) child->Collect(found, search);
        }
    }

    std::vector<Node*>& Siblings() const;
    void Link(Node* newParent);
    void Unlink();
    void Remove(Component& component);
    void RefreshActive();
    void FlagActive(std::vector<Handle<Component>>& affected);
    void Bury();

    Vec2 AnchorPoint() const {
        if (!parent || !parent->hasRect) return Vec2(0);
        return parent->size * (glm::mix(anchorMin, anchorMax, pivot) - parent->pivot);
    }
    void MarkMoved();
    void RefreshRect();
    void UpdateMatrix() const;

    Node* parent = nullptr;
    std::vector<Node*> children;
    Vec3 position{0}, scale{1};
    bool active = true, activeInTree = false, hasRect = false;
    bool persistent = false, dying = false;
    /// The root of a template's prototype, or of a tree still being built: nothing in it wakes.
    bool dormant = false;
    mutable bool matrixDirty = true;
    mutable std::uint32_t placeVersion = 0;
    mutable Mat4 matrix{1};
    Mat3 rotation{1};
    Vec3 euler{0};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0}, size{0};
    std::vector<std::unique_ptr<Component>> components;
    int id = 0, useCount = 0;
};

/// A handle to a pooled node, or to a component on one, that also dies when the node goes back to its pool.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(Handle<T> held) : handle(held), use(held ? UseOf(*held) : 0) {}
    Lease(T* held) : Lease(Handle<T>(held)) {}

    Handle<T> Get() const { return handle && UseOf(*handle) == use ? handle : Handle<T>(); }
    T* operator->() const { return Get().operator->(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }
    bool operator==(const Lease&) const = default;

private:
    static int UseOf(const Node& held) { return held.UseCount(); }
    static int UseOf(const Component& held) { return held.node->UseCount(); }

    Handle<T> handle;
    int use = 0;
};

}  // namespace engine
