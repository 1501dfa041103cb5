// Publicity campaigns, which bring more customers for a while.
#pragma once

#include "framework/base/singleton.h"

namespace services {

class PublicizeMgr : public SingleClass<PublicizeMgr> {
public:
    /// The bonus of the current chapter's campaign as a fraction; 0 while none runs.
    float GetAddFlowRatio() const;
};

}  // namespace services
