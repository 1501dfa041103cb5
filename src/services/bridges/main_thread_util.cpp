#include "services/bridges/main_thread_util.h"

#include <mutex>
#include <semaphore>
#include <thread>

#include "engine/core/clock.h"

namespace services {
namespace {

struct DelayedQueueItem {
    double time;
    Action action;
};

/// Apart from the component, which only the main thread may touch.
struct Mailbox {
    std::mutex mutex;
    bool isOpen = false;
    /// The game time of the current frame.
    double now = 0;
    std::vector<Action> actions;
    std::vector<DelayedQueueItem> delayed;
};

Mailbox mailbox;
std::counting_semaphore<MainThreadUtil::MaxThreads> idleWorkers(MainThreadUtil::MaxThreads);
const std::thread::id kMainThread = std::this_thread::get_id();

void PublishTime() {
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.now = Time::Now();
}

std::vector<Action> TakeImmediate() {
    const std::scoped_lock lock(mailbox.mutex);
    return std::exchange(mailbox.actions, {});
}

std::vector<Action> TakeDue() {
    const std::scoped_lock lock(mailbox.mutex);
    std::vector<Action> due;
    std::erase_if(mailbox.delayed, [&](DelayedQueueItem& item) {
        if (item.time > mailbox.now) return false;
        due.push_back(std::move(item.action));
        return true;
    });
    return due;
}

void RunAction(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogError(error.what());
    } catch (...) {
        LogError("a background task failed");
    }
    idleWorkers.release();
}

}  // namespace

void MainThreadUtil::QueueOnMainThread(Action action, float time) {
    if (std::this_thread::get_id() == kMainThread) Instance();
    const std::scoped_lock lock(mailbox.mutex);
    if (!mailbox.isOpen) return;
    if (time == 0) return mailbox.actions.push_back(std::move(action));
    mailbox.delayed.push_back({mailbox.now + time, std::move(action)});
}

void MainThreadUtil::RunAsync(Action action) {
    idleWorkers.acquire();
    std::thread(RunAction, std::move(action)).detach();
}

void MainThreadUtil::OnWake() {
    OnPhase(Phase::Input).Add(this, PublishTime);
    PublishTime();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.isOpen = true;
}

void MainThreadUtil::OnUpdate() {
    for (const Action& action : TakeImmediate()) Guarded(action);
    for (const Action& action : TakeDue()) Guarded(action);
}

void MainThreadUtil::OnDestroy() {
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.isOpen = false;
    mailbox.actions.clear();
    mailbox.delayed.clear();
}

}  // namespace services
