// The leaderboard of roses.
#pragma once

#include "framework/base/singleton.h"

namespace screens {

class RobotDataMgr : public SingleClass<RobotDataMgr> {
public:
    void IncreasePlayerRoseCount(int num);

    /// The leaderboard is open. The main bar sets it afresh in every run.
    bool rankUnlock = false;
};

}  // namespace screens
