// Single instances: made on first use, and all forgotten together so that a test can start a fresh game.
#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* service = nullptr;

void OnServiceReset(void (*destroy)());
}  // namespace detail

/// The one T. It is stored before its OnCreate() runs, if it has one, so services may ask for each other there.
template <class T>
T& Service() {
    if (!detail::service<T>) [[unlikely]] {
        detail::service<T> = new T();
        detail::OnServiceReset([] {
            delete detail::service<T>;
            detail::service<T> = nullptr;
        });
        if constexpr (requires(T & made) { made.OnCreate(); }) detail::service<T>->OnCreate();
    }
    return *detail::service<T>;
}

/// The one T if it has been made, else null.
template <class T>
T* FindService() {
    return detail::service<T>;
}

/// Destroys every service, newest first. ResetEngine() is the usual way here.
void ResetServices();

}  // namespace engine
