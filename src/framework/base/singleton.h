// The bases of the game's managers. T is the derived class itself. Main thread only, and all gone after ResetEngine().
#pragma once

#include "engine/core/service.h"
#include "engine/world/world.h"
#include "namespaces.h"

namespace framework {

template <class T>
class SingleClass;
template <class T>
class SingleSD;

/// A plain object made on first use.
template <class T>
class CSingleton : public Object {
public:
    static T& Instance() { return Service<T>(); }

private:
    // Only T itself, directly or through the bases below, may be one.
    CSingleton() = default;
    friend T;
    friend SingleClass<T>;
};

/// A plain object made on first use, stored, and then given its Init, which may run again at a chapter change.
template <class T>
class SingleClass : public CSingleton<T> {
public:
    virtual void Init() {}

    void OnCreate() { Init(); }

private:
    SingleClass() = default;
    friend T;
    friend SingleSD<T>;
};

/// A SingleClass with saved settings.
template <class T>
class SingleSD : public SingleClass<T> {
public:
    void Init() override {
        if (ReadData()) return;
        MInitData();
        SaveData();
    }
    virtual void MInitData() {}
    virtual std::string GetSavaDataName() { return {}; }
    virtual void SaveData() {}
    virtual bool ReadData() { return true; }

private:
    SingleSD() = default;
    friend T;
};

namespace detail {
/// The handle is stored before the component wakes, so that its own hooks can ask for the instance.
template <class T>
void MakePersistent(Handle<T>& instance) {
    const Handle<Node> node = Node::Create(std::string(TypeName<T>()));
    node->MakePersistent();
    node->SetActive(false);
    instance = node->Add<T>();
    node->SetActive(true);
}
}  // namespace detail

/// A component found in the scene, or else made on a persistent node of its own.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!Existing()) detail::MakePersistent(_instance);
        return *_instance;
    }
    /// Never makes one.
    static Handle<T> Existing() {
        if (!_instance) _instance = GetWorld().FindFirst<T>();
        return _instance;
    }

private:
    Singleton() = default;
    friend T;

    static inline Handle<T> _instance;
};

/// A component made on a persistent node of its own on first use; it never looks in the scene. The bases of the ads
/// and the analytics stand between it and T, so T can't be the only class that may construct it.
template <class T>
class CSingletonComponent : public Component {  // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    static T& Instance() {
        if (!m_Instance) detail::MakePersistent(m_Instance);
        return *m_Instance;
    }

    /// The subclass's start-up step.
    virtual void Sign() = 0;

private:
    static inline Handle<T> m_Instance;
};

}  // namespace framework
