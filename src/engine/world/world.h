// Owns every node and runs the frame.
#pragma once

#include <optional>

#include "engine/core/service.h"
#include "engine/world/node.h"

namespace engine {

/// The order of a frame. Components start and update after Input, and late-update after Animation.
enum class Phase { Input, Physics, Routines, Tweens, Animation, Layout, EndOfFrame, Count };

class World : public Object {
public:
    ~World() override;

    /// One frame of simulation. Drawing is separate, and optional. `wallSeconds`, what really passed, is longer
    /// after a stall, which `realSeconds` leaves out.
    void Update(float realSeconds, std::optional<float> wallSeconds = {});

    /// Tells the live components, then `onFocus`. Nothing happens unless the state changes.
    void SetFocused(bool value);
    bool IsFocused() const { return focused; }
    /// Runs the quit hooks, once: the live components', then `onQuit`.
    void Quit();

    Signal<bool> onFocus;
    Signal<> onQuit;
    Signal<> phases[static_cast<int>(Phase::Count)];

    /// For walks that change nothing.
    const std::vector<Node*>& Roots() const { return roots; }
    int NodeCount() const { return nodeCount; }

    /// By name, or by a path that starts at any node.
    Handle<Node> Find(std::string_view path, Search search = Search::ActiveOnly) const;
    Handle<Node> FindWithTag(std::string_view tag) const;
    template <class T>
    std::vector<Handle<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        for (const Node* root : roots) {
            if (root->IsActive() || search == Search::IncludeHidden) root->Collect(found, search);
        }
        return found;
    }
    template <class T>
    Handle<T> FindFirst() const {
        for (const Node* root : roots) {
            if (const Handle<T> found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
        }
        return {};
    }

    /// Destroys every root that isn't persistent.
    void ClearScene();
    void DestroyAll();

private:
    friend class Component;
    friend class Node;

    /// Components in the order they were enabled. One that leaves becomes a gap until the next pass.
    struct UpdateList {
        int Component::*slot;
        bool Component::*wanted;
        std::vector<Component*> members;

        void Set(Component& component, bool member);
        void Run(void (Component::*hook)());
    };

    void SetUpdating(Component& component, bool updating);
    void StartPending();
    void RunPhase(Phase phase) { phases[static_cast<int>(phase)].Raise(); }

    std::vector<Node*> roots, dormantRoots;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<Handle<Component>> starting, refreshStack;
    UpdateList updates{&Component::updateSlot, &Component::updates};
    UpdateList lateUpdates{&Component::lateUpdateSlot, &Component::lateUpdates};
    int lastNodeId = 0, nodeCount = 0;
    bool focused = true, quit = false;
};

inline World& GetWorld() {
    return Service<World>();
}

/// Where a service hooks into the frame: OnPhase(Phase::Layout).Add(this, ...).
inline Signal<>& OnPhase(Phase phase) {
    return GetWorld().phases[static_cast<int>(phase)];
}

/// Destroys every node and every service and forgets the faults, leaving the process as if no game had run.
void ResetEngine();

}  // namespace engine
