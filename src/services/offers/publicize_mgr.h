// Publicity campaigns, which bring more customers for a while.
#pragma once

#include "framework/base/singleton.h"

namespace services {

class PublicizeMgr : public SingleClass<PublicizeMgr> {
public:
    /// The bonus of the current chapter's campaign as a fraction; 0 while none runs.
    float GetAddFlowRatio();
    /// A campaign runs in the current chapter.
    static bool IsRunning();

    /// The bonus of campaign `lastId`.
    float addFlowRatio = 0;
    int lastId = -1;
};

}  // namespace services
