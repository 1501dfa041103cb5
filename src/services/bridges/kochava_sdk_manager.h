// The bridge to the attribution service.
#pragma once

#include "framework/base/singleton.h"

namespace services {

/// The service's settings, on the scene object "KochavaConfiguration".
class KochavaConfiguration : public Component {
public:
    void Bind(Fields& fields) override;
    void InitializeService() const;

    std::string appId;
};

class KochavaSDKManager : public CSingletonComponent<KochavaSDKManager> {
public:
    void Sign() override;
    bool IsInit() const;
    void Init();
    /// Dropped, with another try at starting, if the service isn't running.
    void SendEvent(const std::string& eventName, const std::string& eventKey, const std::string& eventValue);

protected:
    void OnStart() override;
};

}  // namespace services
