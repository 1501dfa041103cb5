// The event bus: synchronous, re-entrant, and in the order of registration.
//
//     Events().RegisterEvent(EventKey::ItemNumUpdate, this, &TopBar::OnItemChanged);
//     Events().TriggerEvent(EventKey::ItemNumUpdate, itemId);
//
// A listening method takes nothing, the Payload itself (where a key carries different things), or the payload's exact
// type. Pass records as shared_ptr and scene objects as Handle.
#pragma once

#include <any>
#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "framework/base/event_key.h"
#include "namespaces.h"

namespace framework {

using Payload = std::any;

/// Tells one method from another, which std::function can't.
using MethodId = std::array<std::uintptr_t, 2>;

template <class Method>
MethodId IdOf(Method method) {
    return std::bit_cast<MethodId>(method);
}

class EventManager {
public:
    using Listener = std::function<void(const Payload&)>;

    static EventManager& Instance() { return Service<EventManager>(); }

    /// A listener also ends when its owner is destroyed.
    void RegisterEvent(EventKey key, Owner owner, Listener listener) { Add(key, {owner, {}, std::move(listener)}); }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RegisterEvent(EventKey key, T* owner, Method method) {
        Add(key, {owner, IdOf(method), [=](const Payload& payload) { Call(*owner, method, key, payload); }});
    }

    /// Removes every registration of this method.
    template <class Method>
    void RemoveListening(EventKey key, Owner owner, Method method) {
        Remove(key, [=](const Entry& entry) { return entry.owner == owner && entry.method == IdOf(method); });
    }
    void RemoveListening(EventKey key, Owner owner);
    /// From every key.
    void RemoveListening(Owner owner);
    void RemoveAllListeners(EventKey key);

    /// Calls the listeners there were when it began. An error in one reaches the caller, and skips the rest.
    void TriggerEvent(EventKey eventKey, const Payload& mess = {});

    /// For leak checks.
    int ListenerCount() const;

private:
    struct Entry {
        Owner owner;
        MethodId method;
        Listener listener;
    };
    using EventNode = std::vector<Entry>;

    template <class T, class Base>
    static void Call(T& owner, void (Base::*method)(), EventKey, const Payload&) {
        (owner.*method)();
    }
    template <class T, class Base, class Parameter>
    static void Call(T& owner, void (Base::*method)(Parameter), EventKey key, const Payload& payload) {
        using Value = std::decay_t<Parameter>;
        if constexpr (std::is_same_v<Value, Payload>) {
            (owner.*method)(payload);
        } else if (const auto* value = std::any_cast<Value>(&payload)) {
            (owner.*method)(*value);
        } else {
            FailPayload(key, TypeName<Value>());
        }
    }
    [[noreturn]] static void FailPayload(EventKey key, std::string_view wanted);

    void Add(EventKey key, Entry entry);
    void Remove(EventKey key, const std::function<bool(const Entry&)>& matches);
    EventNode& Editable(EventKey key);

    std::array<std::shared_ptr<EventNode>, static_cast<int>(EventKey::End) + 1> nodes;
};

inline EventManager& Events() {
    return EventManager::Instance();
}

}  // namespace framework
