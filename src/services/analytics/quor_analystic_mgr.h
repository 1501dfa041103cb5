// The one way in for analytics: an event, a key and a value, handed at once to every forwarder.
#pragma once

#include "framework/base/singleton.h"

namespace services {

// Only an event's name is sent, never its number.
// clang-format off
#define ANALYSTIC_EVENTS(X) \
    X(event_ad) X(event_guide) X(event_booth) X(event_area) X(event_cookPower) X(event_starLevel) X(event_glory) \
    X(event_task) \
    X(AD1) X(AD3) X(AD5) X(AD10) X(AD15) X(AD20) \
    X(OnlineGameTime2) X(OnlineGameTime5) X(OnlineGameTime7) X(OnlineGameTime15) X(OnlineGameTime30) \
    X(star_half) X(star_one) X(star_oneQuarter) \
    X(cookPower240) X(cookPower300) X(cookPower400) X(cookPower500) \
    X(UnlockHotdog) X(UnlockSalad) X(UnlockBigMac) X(UnlockCandy) X(UnlockSeafood) \
    X(task1) X(task5) X(task9) X(task18) X(task32) \
    X(RetentionTime1) X(RetentionTime2) X(RetentionTime3)

enum class AnalysticEvent {
#define ENUMERATOR(name) name,
    ANALYSTIC_EVENTS(ENUMERATOR)
#undef ENUMERATOR
};
// clang-format on

/// The event's name, the key and the value.
using QuorAnalysticEvent = Signal<std::string_view, std::string_view, std::string_view>;

class QuorAnalysticMgr : public CSingletonComponent<QuorAnalysticMgr> {
public:
    void Sign() override {}
    void SendEvent(AnalysticEvent eventName, std::string_view eventKey, std::string_view eventValue);

    QuorAnalysticEvent QuorAnalysticVessel;
};

}  // namespace services
