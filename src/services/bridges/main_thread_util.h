// Carries work from other threads to the main one, and runs work off it.
#pragma once

#include "framework/base/singleton.h"

namespace services {

struct DelayedQueueItem {
    /// Game seconds.
    double time;
    Action action;
};

class MainThreadUtil : public CSingletonComponent<MainThreadUtil> {
public:
    static constexpr int MaxThreads = 8;

    void Sign() override {}

    /// From any thread. `time` is a delay in game seconds. Only the main thread can make the dispatcher, so work from
    /// another is dropped while there is none.
    static void QueueOnMainThread(Action action, float time = 0);
    /// From any thread. Blocks while MaxThreads are at work. An error in the action is logged.
    static void RunAsync(Action action);

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// One frame's batches, taken out of the queues so that the actions run outside the lock.
    std::vector<Action> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace services
