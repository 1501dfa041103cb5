// The game's side of the ad module: three rewarded slots and one interstitial. Main thread only.
#pragma once

#include <array>
#include <optional>

#include "framework/base/singleton.h"
#include "services/ads/ad_callbacks.h"

namespace services {

struct RewardAd {
    /// None without a proxy, a unit id or the module.
    static std::optional<RewardAd> Create(const NativeRef& callback, const std::string& rewardId);

    bool IsRewardLoaded() const { return ad->Call<bool>("IsRewardLoaded"); }
    void LoadRewardAD() const { ad->Call("LoadRewardAD"); }
    void ShowReward() const { ad->Call("ShowReward"); }

    NativeRef ad;
};

struct InterstitialAd {
    static std::optional<InterstitialAd> Create(const NativeRef& callback, const std::string& insertId);

    bool IsInterstitialLoaded() const { return ad->Call<bool>("IsInsertLoaded"); }
    void LoadInterstitialAD() const { ad->Call("LoadInsertAd"); }
    void ShowInterstitial() const { ad->Call("ShowInsert"); }

    NativeRef ad;
};

class GoogleAdsClient : public CSingletonComponent<GoogleAdsClient> {
public:
    void Sign() override {}
    /// The action runs on the module's thread.
    void Init(GoogleAdsInit::InitCompleteAction initCompleteAction);
    void AddTestDevice(const std::vector<std::string>& deviceArr);

    /// Refills every slot that has nothing loaded, one a frame. A listener must last for the run.
    void LoadReward(IRewardCallBackEventListener& listener);
    /// Ignored for two seconds after the last request.
    void ShowReward(const Action& NoloadedCallBack);
    /// Whether there is one, and its slot. Each call starts looking one slot further on.
    std::pair<bool, int> IsRewardLoaded();

    void LoadInsert(IInterstitialBackEventListener& listener);
    void ShowInsert();
    bool IsInsertLoaded() const;

protected:
    void OnWake() override;

private:
    static constexpr int kSlots = 3;

    /// Starts the service instead if that hasn't been asked for yet.
    bool IsReadyToLoad();
    bool HoldsLoadedAd(int slot) const {
        const std::optional<RewardAd>& ad = rewardArr[slot];
        return ad && ad->IsRewardLoaded();
    }
    Routine LoadRewardSlots(IRewardCallBackEventListener* listener);

    NativeRef jo;
    bool hasInited = false, isShowing = false;
    Action InitSign, LoadRewardSign, LoadInsertSign;
    std::array<std::optional<RewardAd>, kSlots> rewardArr;
    int showIndex = -1;
    std::optional<InterstitialAd> insert;
    std::string rewardId, insertId;
};

}  // namespace services
