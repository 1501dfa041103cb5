// The bridges to the two analytics modules. Without its module a bridge stays idle for the run.
#pragma once

#include "engine/platform/native_module.h"
#include "framework/base/singleton.h"

namespace services {

class FirebaseClient : public CSingletonComponent<FirebaseClient> {
public:
    void Sign() override {}
    void InitFirebaseAnalytics();
    void SendEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue);

protected:
    void OnWake() override;

private:
    NativeRef androidObj;
};

class FacebookClient : public CSingletonComponent<FacebookClient> {
public:
    void Sign() override {}
    void FacebookSendEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue);

protected:
    void OnStart() override;

private:
    NativeRef androidObj;
};

}  // namespace services
