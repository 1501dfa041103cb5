// The boosts that offers grant, which the economy and the customers read, and how often each offer was taken.
#pragma once

#include "framework/base/singleton.h"
#include "services/offers/ad_spot_event_data.h"

namespace services {

/// Where a reward is offered. The numbers are saved.
namespace Placement {
inline constexpr int kWheel = 0, kCarnival = 1, kInvestor = 2, kDancer = 3, kClown = 4, kMagician = 5,
                     kDoubleIncome = 6, kSpeedUp = 7, kRestock = 8, kOfflineIncome = 9, kDailyDiamonds = 10,
                     kPublicity = 11, kCupid = 12;
}

class AdSpotMgr : public SingleClass<AdSpotMgr> {
public:
    /// Forgets the open dialogs. Boosts run on through a chapter change: only their countdowns end them.
    void Init() override;

    void AddWatchAd(int id);
    int GetWatchAdNum(int id) const;
    void ResetSBufferTimer() { isSAdTimer = isSTimeBufferTimer = true; }
    void ResetSpeedUpRatio();

    /// Double income: the factor, and the seconds left.
    int gainIncome = 1;
    int gainTime = 0;
    /// The speed-up: the factors on waiting and on walking, and the seconds left.
    float speedUpRatio = 1;
    int cusMoveAddSpeed = 1;
    int speedUpTime = 0;
    /// Cupid's bonus on matches, in percent.
    int cpMatchSuccRatio = 0;

    /// The guest and the activity whose dialog is open, or -1.
    int selectCsId = -1;
    int selectEventId = -1;
    /// The countdowns of the double-income offer and of the speed-up offer are running.
    bool isSAdTimer = true;
    bool isSTimeBufferTimer = true;
};

}  // namespace services
