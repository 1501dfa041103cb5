// The payload of the four offer events, and what its index means in each.
#pragma once

namespace services {

struct AdSpotEventData {
    int index = 0;
    /// Seconds to show or to run for; 0 closes.
    int time = 0;
    /// 1 if the offer was accepted.
    int state = 0;
};

/// In AdSpotEvent. AdSpotCSEvent has a special guest's id instead.
namespace SpotOffer {
inline constexpr int kDoubleIncome = 0, kSpeedUp = 1;
}

/// In AdSpotBufferTime.
namespace BoostTimer {
inline constexpr int kDoubleIncome = 0, kSpeedUp = 1, kWheel = 2, kCupid = 3;
}

/// In AdActivityEvent.
namespace Activity {
inline constexpr int kWheel = 1, kCarnival = 2;
}

}  // namespace services
