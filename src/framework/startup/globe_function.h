// What belongs to the whole run rather than to a chapter.
#pragma once

#include "framework/base/singleton.h"

namespace framework {

class GlobeFunction : public Singleton<GlobeFunction> {
public:
    /// The settings screen raises it after a change of language.
    Signal<> OnLanguageChange;

    /// The system's own language codes have no value for these two.
    bool IsIndiaLanguage() const;
    bool IsMalaysiaLanguage() const;

    /// From now on the game pauses when it is left alone, until the next touch or key.
    void WatchForIdling();

    bool isGamePause = false;
    /// When the game last paused, in seconds since 1970.
    std::int64_t pauseTime = 180;

protected:
    void OnUpdate() override;

private:
    void Pause();

    float idleTime = 0;
    /// 0 until the tables are there.
    int waitTime = 0;
};

}  // namespace framework
