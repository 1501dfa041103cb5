// Each hands every analytics event to one bridge, in the order they were made.
#pragma once

#include "services/analytics/quor_analystic_mgr.h"
#include "services/bridges/analytics_clients.h"

namespace services {

// Connects a bridge to the shared analytics signal. On waking, a forwarder subscribes its
// SendEvent, which passes each raised event to the bridge method given as Send. That method is a
// template argument, so another bridge needs only a subclass like those below.
template <class T, class Client, auto Send>
class AnalyticsForwarder : public CSingletonComponent<T> {
public:
    void Sign() override { Client::Instance().Sign(); }
    void SendEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue) {
        (Client::Instance().*Send)(eventName, eventKey, eventValue);
    }

protected:
    void OnWake() override {
        QuorAnalysticMgr::Instance().QuorAnalysticVessel.Add(this, &AnalyticsForwarder::SendEvent);
    }

private:
    // Private with T as a friend, so a subclass that names the wrong class as T fails to compile.
    AnalyticsForwarder() = default;
    friend T;
};

class FirebaseAnalysticMgr
    : public AnalyticsForwarder<FirebaseAnalysticMgr, FirebaseClient, &FirebaseClient::SendEvent> {};

class FacebookAnalysticMgr
    : public AnalyticsForwarder<FacebookAnalysticMgr, FacebookClient, &FacebookClient::FacebookSendEvent> {};

}  // namespace services
