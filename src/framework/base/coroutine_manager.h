// A host for delayed calls and routines that must outlive whoever started them.
#pragma once

#include "framework/base/singleton.h"

namespace framework {

class CoroutineManager : public Singleton<CoroutineManager> {
public:
    /// After that many scaled seconds.
    void DelayToDo(float waitTime, Action ToDo) { Run(Delay(waitTime, std::move(ToDo))); }
    TaskHandle DoCoroutine(Routine routine) { return Run(std::move(routine)); }

private:
    static Routine Delay(float seconds, Action action) {
        co_await Seconds(seconds);
        if (action) action();
    }
};

}  // namespace framework
