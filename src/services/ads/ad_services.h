// What the game asks for an advertisement. The module's callbacks only log and queue; answers come on the main thread.
#pragma once

#include "framework/base/singleton.h"
#include "services/ads/ad_callbacks.h"

namespace services {

/// What the two services share. An answer goes to whichever callback was stored last.
template <class T, class Listener>
class AdService : public CSingletonComponent<T>, public Listener {
public:
    using Answer = std::function<void(bool)>;

    void Sign() override {}

    void HandleOnAdShowedFullScreenContentEvent() override { Say(__func__); }
    void HandleAdImpressionEvent() override { Say(__func__); }
    void HandleOnAdPaidEvent(const AdValue&) override { Say(__func__); }

protected:
    void OnDestroy() override { this->gate->Close(); }

    static void Say(std::string_view line) { LogInfo(std::string(T::kLogPrefix).append(line)); }
    void Reply(bool watched) const {
        if (const Answer pending = whenCompleteCallBack) pending(watched);
    }

    Answer whenCompleteCallBack;

private:
    AdService() = default;
    friend T;
};

class GoogleRewardAdMgr : public AdService<GoogleRewardAdMgr, IRewardCallBackEventListener> {
public:
    static constexpr std::string_view kLogPrefix = "## GoogleRewardAdMgr==>";

    /// True once the reward is earned, false if the ad fails to show. No answer at all if nothing is loaded, the player
    /// closes it early, or another request came less than two seconds ago.
    void Show(Answer showCompleteCallBack);
    /// Any thread.
    void Load();

    void HandleOnRewardAdLoadedEvent() override { Say(__func__); }
    void HandleOnLoadRewardAdErrorEvent(const LoadAdError&) override { Say(__func__); }
    void HandleOnAdRewardEvent(const Reward&) override;
    void HandleOnAdFailedToShowFullScreenContentEvent(const AdError&) override;
    void HandleAdDismissedFullScreenContentEvent() override;

protected:
    /// Starts the whole ad system.
    void OnStart() override;

private:
    void OnServiceReady(const InitializationStatus& adapters);
};

class GoogleInsertAdMgr : public AdService<GoogleInsertAdMgr, IInterstitialBackEventListener> {
public:
    static constexpr std::string_view kLogPrefix = "## GoogleInsertAdMgr==>";

    /// True once it is dismissed, false if it fails to show. With nothing loaded, only a load is started.
    void Show(Answer showCompleteCallBack);
    bool IsLoaded() const;
    /// Any thread.
    static void Load();

    void HandleOnInsertLoadedEvent() override { Say(__func__); }
    void HandleOnLoadInsertErrorEvent(const LoadAdError&) override { Say(__func__); }
    void HandleOnAdFailedToShowFullScreenContentEvent(const AdError&) override;
    void HandleAdDismissedFullScreenContentEvent() override;
};

}  // namespace services
