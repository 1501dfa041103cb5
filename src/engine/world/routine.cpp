/*
 * Runs coroutines and timers as tasks that the Scheduler owns. Start resumes a task at once; a
 * wait goes through Park, which notes the frame to continue and when, and the Routines and
 * EndOfFrame phases resume what is due. A routine that awaits another hands it the task and itself
 * as caller, and gets control back when the inner one ends. Stopping just marks a task; Sweep
 * destroys it after the end-of-frame pass.
 */
#include "engine/world/routine.h"

#include "engine/core/clock.h"
#include "engine/world/world.h"

namespace engine {

using Kind = detail::Wait::Kind;

namespace {

double ClockOf(Kind kind) {
    return kind == Kind::RealSeconds ? Time::RealNow() : kind == Kind::WallSeconds ? Time::WallNow() : Time::Now();
}

}  // namespace

struct detail::Task : Object {
    Task(Owner owner, Routine started, bool isTimer) : owner(owner), routine(std::move(started)), isTimer(isTimer) {
        routine.frame.promise().task = this;
        next = routine.frame;
    }

    bool IsOver() const { return stopped || !owner; }

    bool IsDue(bool atEndOfFrame) const {
        // The two passes don't mix: the end-of-frame pass resumes EndOfFrame waits and nothing
        // else, and the other skips them.
        if (wait.kind == Kind::EndOfFrame || atEndOfFrame) return wait.kind == Kind::EndOfFrame && atEndOfFrame;
        if (parkedInFrame == Time::FrameCount()) return false;
        // Summed frame times fall a hair short of the round number they stand for.
        constexpr double kSlack = 1e-5;
        // NextFrame parks with 0 seconds, so it is due already, and the frame check above is what
        // holds it back.
        return ClockOf(wait.kind) + kSlack >= due;
    }

    void Resume() {
        running = true;
        next.resume();
        running = false;
        if (!routine.frame.done()) return;
        stopped = true;
        // The outermost routine has no caller to rethrow into, so its error comes out here.
        Guarded([&] { routine.await_resume(); });
    }

    Owner owner;
    Routine routine;
    std::coroutine_handle<> next;
    Wait wait{Kind::NextFrame};
    double due = 0;
    std::int64_t parkedInFrame = 0;
    bool isTimer, running = false, stopped = false;
};

namespace {

using detail::Task;

class Scheduler : public Object {
public:
    void OnCreate() {
        OnPhase(Phase::Routines).Add(this, [this] { ResumeDue(false); });
        OnPhase(Phase::EndOfFrame).Add(this, [this] { ResumeDue(true); });
    }

    TaskHandle Start(Owner owner, Routine routine, bool isTimer) {
        if (!owner) return {};
        Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine), isTimer));
        const TaskHandle handle(task);
        task.Resume();
        return handle;
    }

    void Stop(Owner owner, bool timers) {
        for (const auto& task : tasks) {
            if (task->owner == owner && task->isTimer == timers) task->stopped = true;
        }
    }

    std::vector<std::unique_ptr<Task>> tasks;

private:
    void ResumeDue(bool atEndOfFrame) {
        // Tasks started during this pass wait for the next.
        for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
            // Indexed, since a resumed routine may start others and make the vector reallocate.
            if (!tasks[i]->IsOver() && tasks[i]->IsDue(atEndOfFrame)) tasks[i]->Resume();
        }
        if (atEndOfFrame) Sweep();
    }

    /// A routine's locals may start or stop routines as they go, so they are destroyed outside the list.
    void Sweep() {
        for (auto& task : tasks) {
            if (task->IsOver() && !task->running) ended.push_back(std::move(task));
        }
        std::erase(tasks, nullptr);
        ended.clear();
    }

    std::vector<std::unique_ptr<Task>> ended;
};

Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallEvery(float firstSeconds, float periodSeconds, Action action) {
    // Counts from the last due time, so lateness doesn't add up: due at 1 with a period of 1 but
    // called at 1.05, it waits 0.95 for 2. Called as late as 3.5, it is next due at 3.5, not 2, so
    // missed calls don't pile up.
    for (double due = Time::Now() + firstSeconds;; due = std::max(due + periodSeconds, Time::Now())) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        Guarded(action);
    }
}

}  // namespace

void detail::Park(Task& task, std::coroutine_handle<> where, Wait wait) {
    // The innermost routine's frame, so that a resume goes straight to it and not through its
    // callers.
    task.next = where;
    task.wait = wait;
    task.due = ClockOf(wait.kind) + wait.seconds;
    task.parkedInFrame = Time::FrameCount();
}

bool detail::IsStopped(Task& task) {
    return task.IsOver();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    // In a stopped task the awaited routine doesn't begin, and control goes back to Resume with
    // the caller still suspended.
    if (detail::IsStopped(*caller.promise().task)) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // An error climbs to the caller even in a stopped task, which otherwise goes no further. The
    // outermost routine has no caller and returns to Resume.
    if (promise.caller && (promise.error || !detail::IsStopped(*promise.task))) return promise.caller;
    return std::noop_coroutine();
}

bool TaskHandle::IsRunning() const {
    return task && !static_cast<Task&>(*task).IsOver();
}

void TaskHandle::Stop() const {
    if (task) static_cast<Task&>(*task).stopped = true;
}

TaskHandle StartRoutine(Owner owner, Routine routine) {
    return Service<Scheduler>().Start(owner, std::move(routine), false);
}

void StopRoutines(Owner owner) {
    if (auto* scheduler = FindService<Scheduler>()) scheduler->Stop(owner, false);
}

TaskHandle StartTimer(Owner owner, float seconds, Action action) {
    return Service<Scheduler>().Start(owner, CallAfter(seconds, std::move(action)), true);
}

TaskHandle StartRepeatingTimer(Owner owner, float firstSeconds, float periodSeconds, Action action) {
    return Service<Scheduler>().Start(owner, CallEvery(firstSeconds, periodSeconds, std::move(action)), true);
}

void StopTimers(Owner owner) {
    if (auto* scheduler = FindService<Scheduler>()) scheduler->Stop(owner, true);
}

int TaskCount() {
    // Ended tasks stay listed until the sweep, so they are left out.
    return static_cast<int>(std::ranges::count_if(Service<Scheduler>().tasks, [](auto& t) { return !t->IsOver(); }));
}

}  // namespace engine
