// References that can't dangle: using a handle to something destroyed throws instead of reading freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/type_name.h"

namespace engine {

class Object;

namespace detail {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
inline Slot noSlot;  // slot 0, which every empty handle names
inline Slot* slots = &noSlot;

struct Key {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Object* Find() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }
    bool operator==(const Key&) const = default;
};

[[noreturn]] void FailDeadHandle(std::string_view type, bool wasSet);
}  // namespace detail

/// Anything that handles can point at, and that can own listeners, tweens, timers and routines. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once destroyed, even while the memory waits for the end of the frame.
    bool IsAlive() const { return key.Find() != nullptr; }

protected:
    /// Kills every handle to this object.
    void Retire();

private:
    template <class>
    friend class Handle;
    detail::Key key;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : key(object ? static_cast<const Object*>(object)->key : detail::Key()) {}
    template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Handle(U& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : key(other.key) {}

    /// Null if empty or dead. Don't keep the pointer past the running callback.
    T* Get() const { return static_cast<T*>(key.Find()); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            detail::FailDeadHandle(TypeName<T>(), key.slot != 0);
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return key.Find() != nullptr; }

    /// Empty if the object is not a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(key.Find());
    }

    bool operator==(const Handle&) const = default;

private:
    template <class>
    friend class Handle;
    detail::Key key;
};

/// Whoever a listener, tween, timer or routine belongs to; it ends with them.
using Owner = Handle<Object>;

}  // namespace engine
