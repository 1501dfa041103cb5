// Decides when the game may ask for a rating: after a success, once a run, and never once it has had its answer.
#pragma once

#include "framework/base/singleton.h"

namespace services {

class PraiseGuideMgr : public SingleClass<PraiseGuideMgr> {
public:
    /// Call it at a moment of success.
    void ShowPraiseGuidePanel();
    /// The player has played long enough, and hasn't said yes, or no three times.
    bool IsShowPraiseGuidePanel() const;

    /// One more minute, and one more launch.
    void AddOnlineTimeLength();
    void AddloginTimes();
    /// For developers: the next success asks.
    void ResetPrasieGuide();

    /// It has already asked in this run.
    bool hasPraised = false;

private:
    void ShowPanel();
};

}  // namespace services
