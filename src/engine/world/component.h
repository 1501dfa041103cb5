// A behaviour or a look attached to a node.
#pragma once

#include <memory>

#include "engine/world/routine.h"

namespace engine {

class Fields;
class Node;
class Widget;

/// The hooks run in this order: OnWake once, the first time the node is active (inside Instantiate or Add if it
/// already is); OnEnable; OnStart once, before the first OnUpdate; OnUpdate and OnLateUpdate every frame; OnDisable;
/// OnDestroy, if it ever woke. A component that doesn't override the per-frame hooks costs nothing per frame, so an
/// override must not call Component's own.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Set before any hook runs, but not yet in the constructor.
    Handle<Node> node;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active along with all its parents.
    bool IsLive() const { return live; }

    /// Removes this component alone; node->Destroy() takes the whole node.
    void Destroy();

    TaskHandle Run(Routine routine) { return StartRoutine(this, std::move(routine)); }
    TaskHandle After(float seconds, Action action) { return StartTimer(this, seconds, std::move(action)); }
    TaskHandle Every(float firstSeconds, float periodSeconds, Action action) {
        return StartRepeatingTimer(this, firstSeconds, periodSeconds, std::move(action));
    }
    void StopAllRoutines() { StopRoutines(this); }

    /// Lists the fields that content sets and that a copy takes over: BIND(title, buyButton). See fields.h.
    virtual void Bind(Fields&) {}

    Factory GetFactory() const { return factory; }
    /// The walks that draw and hit-test the interface ask this of every component, far more cheaply than a cast.
    virtual Widget* AsWidget() { return nullptr; }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    /// Runs whichever hooks bring the component in line with its node and its own switch.
    void Refresh();
    void Shut();

    Factory factory = nullptr;
    int updateSlot = -1, lateUpdateSlot = -1;
    bool enabled = true, awake = false, live = false, started = false, dying = false;
    bool updates = true, lateUpdates = true;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace engine
