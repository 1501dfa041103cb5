/*
 * Builds native objects whose callbacks are turned into calls on a C++ listener. Proxy defines the
 * events that both kinds of ad share, and each CreateCallBack adds its own load and reward events
 * before handing the object over. Arguments are read by position and packed into the header's
 * structs. Listener calls pass through the listener's gate, so they stop once it is closed.
 */
#include "services/ads/ad_callbacks.h"

#include "services/bridges/module_names.h"

namespace services {
namespace {

using Given = NativeArguments;

// Needed only while callbacks are being defined: the native object is returned and the Proxy
// itself goes away, so the callbacks must not refer to it.
class Proxy {
public:
    Proxy(const char* interfaceName, IAdListener& listener)
        : object(NativeObject::Make(interfaceName)), gate(listener.gate) {
        On("onAdShowedFullScreenContent", [&](Given) { listener.HandleOnAdShowedFullScreenContentEvent(); });
        On("onAdImpression", [&](Given) { listener.HandleAdImpressionEvent(); });
        On("onAdDismissedFullScreenContent", [&](Given) { listener.HandleAdDismissedFullScreenContentEvent(); });
        On("onAdFailedToShowFullScreenContent", [&](Given given) {
            const LoadAdError error{given.At<NativeRef>(0)};
            listener.HandleOnAdFailedToShowFullScreenContentEvent(
                {error.GetCode(), error.GetDomain(), error.GetMessage()});
        });
        On("onPaidEvent", [&](Given given) {
            listener.HandleOnAdPaidEvent({given.At<int>(0), given.At<std::int64_t>(1), given.At<std::string>(2)});
        });
    }

    void On(const char* callback, std::function<void(Given)> handle) const {
        // The gate is captured by value, so its mutex and flag outlive the listener. The handler
        // holds a bare reference to the listener and runs only inside Pass, which is why the
        // listener must close the gate before it is destroyed.
        object->Define(callback, [gate = gate, handle](Given given) { gate->Pass([&] { handle(given); }); });
    }

    NativeRef object;

private:
    std::shared_ptr<CallbackGate> gate;
};

// Asks the status object about each adapter by name and copies the answers, so the result doesn't
// depend on the native object.
InitializationStatus ReadStatus(const NativeObject& status) {
    InitializationStatus adapters;
    for (const std::string& name : status.Call<std::vector<std::string>>("getAdapterNames")) {
        adapters[name] = {status.Call<int>("getState", name), status.Call<std::string>("getDescription", name),
                          status.Call<int>("getLatency", name)};
    }
    return adapters;
}

}  // namespace

NativeRef RewardAdCallBack::CreateCallBack(IRewardCallBackEventListener& listener) {
    // The constructor has already defined the showing, closing and payment events; those below are
    // particular to rewarded ads.
    const Proxy proxy(module::kRewardCallback, listener);
    proxy.On("onRewardedAdLoaded", [&](Given) { listener.HandleOnRewardAdLoadedEvent(); });
    proxy.On("onRewardedAdFailedToLoad",
             [&](Given given) { listener.HandleOnLoadRewardAdErrorEvent({given.At<NativeRef>(0)}); });
    proxy.On("onUserEarnedReward", [&](Given given) {
        listener.HandleOnAdRewardEvent({given.At<std::string>(0), given.At<float>(1)});
    });
    return proxy.object;
}

NativeRef InterstitialCallBack::CreateCallBack(IInterstitialBackEventListener& listener) {
    const Proxy proxy(module::kInterstitialCallback, listener);
    proxy.On("onInterstitialAdLoaded", [&](Given) { listener.HandleOnInsertLoadedEvent(); });
    proxy.On("onInterstitialAdFailedToLoad",
             [&](Given given) { listener.HandleOnLoadInsertErrorEvent({given.At<NativeRef>(0)}); });
    return proxy.object;
}

void GoogleAdsInit::Initialize(InitCompleteAction initCompleteAction) {
    const NativeRef mobileAds = NativeModules::Bind(module::kMobileAds);
    if (!mobileAds) return;
    const NativeRef proxy = NativeObject::Make(module::kAdsInitListener);
    // The action is copied into the callback because it runs after Initialize has returned. No
    // gate is applied here, so an action that uses an object must bring its own, as
    // GoogleRewardAdMgr::OnStart does.
    proxy->Define("onInitializationComplete",
                  [=](Given given) { initCompleteAction(ReadStatus(*given.At<NativeRef>(0))); });
    mobileAds->Call("initialize", NativeModules::CurrentActivity(), proxy);
}

}  // namespace services
