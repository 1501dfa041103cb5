// Timed sequences as coroutines, and delayed calls. Both belong to an owner and end with it.
//
//     Routine Door::Swing(float seconds) {   // arguments by value: the caller's are gone after the first wait
//         Open();
//         co_await Seconds(seconds);
//         co_await Creak();                  // another routine, to its end
//     }
//     Run(Swing(2));
//
// Never make a routine of a lambda that captures: the captures die at the first wait. And GCC 12 destroys a lambda or
// a braced struct twice if it is written inside a co_await expression, so give it a name first.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/signal.h"

namespace engine {

namespace detail {
struct Task;

struct Wait {
    enum class Kind { Seconds, RealSeconds, WallSeconds, NextFrame, EndOfFrame } kind;
    float seconds = 0;
};

/// Records where and when the task goes on.
void Park(Task& task, std::coroutine_handle<> where, Wait wait);
bool IsStopped(Task& task);
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct detail::Task;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::Task* task = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

/// What a routine awaits. Every wait lasts at least until the next pass, even one of 0 seconds.
struct Pause : std::suspend_always {
    explicit Pause(detail::Wait wait) : wait(wait) {}
    void await_suspend(Routine::Frame frame) const { detail::Park(*frame.promise().task, frame, wait); }

    detail::Wait wait;
};

inline Pause Seconds(float seconds) {
    return Pause({detail::Wait::Kind::Seconds, seconds});
}
/// Whatever the time scale.
inline Pause RealSeconds(float seconds) {
    return Pause({detail::Wait::Kind::RealSeconds, seconds});
}
/// Whatever the time scale, and however long the frames were: for what is heard in the meantime.
inline Pause WallSeconds(float seconds) {
    return Pause({detail::Wait::Kind::WallSeconds, seconds});
}
inline Pause NextFrame() {
    return Pause({detail::Wait::Kind::NextFrame});
}
inline Pause EndOfFrame() {
    return Pause({detail::Wait::Kind::EndOfFrame});
}

/// A running routine or timer. Dropping it stops nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Owner task) : task(task) {}

    bool IsRunning() const;
    /// Safe from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    Owner task;
};

/// Runs at once up to its first wait. A component's routines also end when its node is hidden.
TaskHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

/// Timers count scaled seconds, and carry on while their owner is hidden.
TaskHandle StartTimer(Owner owner, float seconds, Action action);
TaskHandle StartRepeatingTimer(Owner owner, float firstSeconds, float periodSeconds, Action action);
void StopTimers(Owner owner);

/// Routines and timers now pending, for leak checks.
int TaskCount();

}  // namespace engine
