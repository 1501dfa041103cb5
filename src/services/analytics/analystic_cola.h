// The milestones that are reported once for each install. What was sent is remembered in the preferences.
#pragma once

#include "framework/base/singleton.h"

namespace services {

class AnalysticCola : public CSingletonComponent<AnalysticCola> {
public:
    /// Highest first; the ratings are in hundredths.
    static constexpr std::array kStarMilestones{125, 100, 50};
    static constexpr std::array kPowerMilestones{500, 400, 300, 240};

    void Sign() override {}

    /// Counts one rewarded advertisement.
    void SendADNumEvent();
    /// These two take the highest milestone reached, and send it with all below it.
    void HandleStarEvent(int starLev);
    void HandleCookPower(int powerValue);
    void HandleTaskEvent(int taskId);

protected:
    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    Routine CountMinutes();
};

}  // namespace services
