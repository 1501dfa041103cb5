// Starts every outside service, once, before the game's data loads.
#pragma once

#include "framework/base/singleton.h"

namespace services {

class ThirdPartySdkMgr : public Singleton<ThirdPartySdkMgr> {
public:
    void InitSDK();
};

}  // namespace services
