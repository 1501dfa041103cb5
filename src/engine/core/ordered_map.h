// A map that is walked in the order its keys were added. A value stays at its address until it is erased.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <vector>

#include "engine/core/error.h"

namespace engine {

// Keeps the entries in a std::map, which serves lookups, and a list of pointers to them, which
// gives the order of walks, Keys and comparison. The pointers stay good because a std::map never
// moves its nodes, but additions and erasures must change both members together. Iterators hold a
// position in the list, not a pointer to an entry.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    /// Walks by position, so adding during a walk is safe; erasing is not.
    template <class Entry>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = Entry&;
        using pointer = Entry*;

        // at() makes reading past the last entry throw rather than run beyond the list.
        Entry& operator*() const { return *map->order.at(index); }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() { return ++index, *this; }
        Iterator operator++(int) { return {map, index++}; }
        bool operator==(const Iterator&) const = default;

        const OrderedMap* map = nullptr;
        std::size_t index = 0;
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> list) {
        for (const auto& [key, value] : list) Add(key, value);
    }
    // Copying the members as they are would leave the list pointing into the other map, so each
    // entry is added afresh in the same order.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    // A moved std::map hands over its nodes, so the moved pointers still fit.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The argument is already a copy or a moved map, so swapping is enough, and the old entries go
    // when it does.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        order.swap(other.order);
        return *this;
    }

    /// Adds a zero value if the key is new.
    Value& operator[](const Key& key) {
        const auto [entry, added] = entries.try_emplace(key);
        if (added) order.push_back(&*entry);
        return entry->second;
    }
    /// False, and no change, if the key is taken.
    bool Add(const Key& key, Value value) {
        const auto [entry, added] = entries.try_emplace(key, std::move(value));
        if (added) order.push_back(&*entry);
        return added;
    }

    /// Null if there is no such key.
    const Value* Find(const Key& key) const {
        const auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(static_cast<const OrderedMap&>(*this).Find(key)); }
    /// A copy of the value, or the fallback.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        // Only whole-number keys are quoted, since other key types may have no text form.
        if constexpr (std::is_integral_v<Key>) Fail("no entry has the key {}", key);
        Fail("no entry has that key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(static_cast<const OrderedMap&>(*this).at(key)); }
    bool contains(const Key& key) const { return entries.contains(key); }

    bool erase(const Key& key) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) return false;
        // Must come first, while the entry's address is still valid. It searches the whole list,
        // so the cost grows with the size; a key added again later goes to the end.
        std::erase(order, &*entry);
        entries.erase(entry);
        return true;
    }
    void clear() { *this = OrderedMap(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(order.size());
        for (const value_type* entry : order) keys.push_back(entry->first);
        return keys;
    }
    std::size_t size() const { return order.size(); }
    bool empty() const { return order.empty(); }
    iterator begin() { return {this, 0}; }
    // The size is read now, so a range-for that adds entries stops before the new ones.
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Order counts: the keys 1, 2 and the keys 2, 1 are unequal even with the same values.
    bool operator==(const OrderedMap& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::map<Key, Value, std::less<>> entries;
    std::vector<value_type*> order;
};

}  // namespace engine
