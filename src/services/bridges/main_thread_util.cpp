/*
 * Hands actions to the main thread through a mailbox guarded by a mutex, and runs background work
 * on detached threads limited by a semaphore. OnUpdate moves the queued actions into its own
 * batches and runs them once the lock is released, immediate ones first. The mailbox accepts work
 * only between OnWake and OnDestroy.
 */
#include "services/bridges/main_thread_util.h"

#include <mutex>
#include <semaphore>
#include <thread>

#include "engine/core/clock.h"

namespace services {
namespace {

/// Apart from the component, which only the main thread may touch.
struct Mailbox {
    std::mutex mutex;
    bool isOpen = false;
    /// The game time of the current frame.
    double now = 0;
    std::vector<Action> _actions;
    std::vector<DelayedQueueItem> _delayed;
};

Mailbox mailbox;
std::counting_semaphore<MainThreadUtil::MaxThreads> idleWorkers(MainThreadUtil::MaxThreads);
// Set during static initialization, which therefore has to run on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

void PublishTime() {
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.now = Time::Now();
}

void TakeImmediate(std::vector<Action>& current) {
    current.clear();
    const std::scoped_lock lock(mailbox.mutex);
    // The swap keeps the lock short and reuses the old batch's storage. An immediate action queued
    // by a running one waits for the next update.
    std::swap(current, mailbox._actions);
}

void TakeDue(std::vector<DelayedQueueItem>& current) {
    current.clear();
    const std::scoped_lock lock(mailbox.mutex);
    std::erase_if(mailbox._delayed, [&](DelayedQueueItem& item) {
        if (item.time > mailbox.now) return false;
        current.push_back(std::move(item));
        return true;
    });
}

void RunAction(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogError(error.what());
    } catch (...) {
        LogError("a background task failed");
    }
    // Reached after an exception too; otherwise eight failed actions would leave RunAsync blocked
    // for good.
    idleWorkers.release();
}

}  // namespace

void MainThreadUtil::QueueOnMainThread(Action action, float time) {
    // Must stay ahead of the lock, because making the dispatcher runs OnWake, which takes the same
    // mutex.
    if (std::this_thread::get_id() == kMainThread) Instance();
    const std::scoped_lock lock(mailbox.mutex);
    if (!mailbox.isOpen) return;
    if (time == 0) return mailbox._actions.push_back(std::move(action));
    // Counted from the published frame time: a delay of 2 queued at 10 is due in the first update
    // where that time is at least 12.
    mailbox._delayed.push_back({mailbox.now + time, std::move(action)});
}

void MainThreadUtil::RunAsync(Action action) {
    idleWorkers.acquire();
    std::thread(RunAction, std::move(action)).detach();
}

void MainThreadUtil::OnWake() {
    OnPhase(Phase::Input).Add(this, PublishTime);
    // Publishes the time before the mailbox opens, so that a delay queued before the first Input
    // phase isn't counted from 0. It takes the mutex itself and so must come before the lock
    // below.
    PublishTime();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.isOpen = true;
}

void MainThreadUtil::OnUpdate() {
    TakeImmediate(_currentActions);
    for (const Action& action : _currentActions) Guarded(action);
    TakeDue(_currentDelayed);
    for (const DelayedQueueItem& item : _currentDelayed) Guarded(item.action);
}

void MainThreadUtil::OnDestroy() {
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.isOpen = false;
    mailbox._actions.clear();
    mailbox._delayed.clear();
}

}  // namespace services
