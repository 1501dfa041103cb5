// The bridge to the crash reporter.
#pragma once

#include "framework/base/singleton.h"

namespace services {

class BuglyClient : public CSingletonComponent<BuglyClient> {
public:
    void Sign() override {}
    /// Fails on purpose, for the reporter to record.
    void TestCrash();

    std::string buglyAppId;

protected:
    void OnStart() override;
};

}  // namespace services
