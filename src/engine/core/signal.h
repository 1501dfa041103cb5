// A list of listeners, each of which belongs to an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

using Action = std::function<void()>;

/// Listeners run in the order added. A raise calls those present when it began, so they may freely add, remove and
/// raise again; an error in one doesn't stop the others.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for Remove.
    int Add(Owner owner, Listener listener) {
        Edit([&](List& list) { list.push_back({owner, ++lastId, std::move(listener)}); });
        return lastId;
    }
    /// button->onClick.Add(this, &ShopPanel::Buy)
    template <class T, class Base, class... Params>
    int Add(T* owner, void (Base::*method)(Params...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(int id) {
        Edit([&](List& list) { std::erase_if(list, [&](const Entry& entry) { return entry.id == id; }); });
    }
    void RemoveAllOf(Owner owner) {
        Edit([&](List& list) { std::erase_if(list, [&](const Entry& entry) { return entry.owner == owner; }); });
    }
    void Clear() { entries.reset(); }

    int Count() const {
        int count = 0;
        if (entries) {
            for (const Entry& entry : *entries) count += entry.owner ? 1 : 0;
        }
        return count;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner) Guarded([&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Owner owner;
        int id;
        Listener listener;
    };
    using List = std::vector<Entry>;

    /// Copies the list only if a raise is walking it.
    template <class Change>
    void Edit(Change change) {
        if (entries.use_count() != 1) entries = std::make_shared<List>(entries ? *entries : List());
        std::erase_if(*entries, [](const Entry& entry) { return !entry.owner; });
        change(*entries);
    }

    std::shared_ptr<List> entries;
    int lastId = 0;
};

}  // namespace engine
