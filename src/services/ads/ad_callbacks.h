// What the ad module says back, and the proxies that carry it to a listener. All of it arrives on the module's thread.
#pragma once

#include <mutex>

#include "engine/platform/native_module.h"
#include "namespaces.h"

namespace services {

struct AdError {
    int code = 0;
    std::string domain, message;
};

struct LoadAdError {
    int GetCode() const { return error->Call<int>("getCode"); }
    std::string GetDomain() const { return error->Call<std::string>("getDomain"); }
    std::string GetMessage() const { return error->Call<std::string>("getMessage"); }
    std::string ToString() const { return error->Call<std::string>("toString"); }

    NativeRef error;
};

struct AdValue {
    int Precision = 0;
    std::int64_t Value = 0;
    std::string CurrencyCode;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

struct AdapterStatus {
    /// 0 not ready, 1 ready.
    int InitializationState = 0;
    std::string Description;
    int Latency = 0;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;

/// A handle can't be checked off the main thread, so callbacks pass through this instead. Closing it waits for the
/// one that is running and drops the rest.
class CallbackGate {
public:
    template <class Callback>
    void Pass(const Callback& callback) {
        const std::lock_guard lock(mutex);
        if (open) callback();
    }
    void Close() {
        const std::lock_guard lock(mutex);
        open = false;
    }

private:
    std::mutex mutex;
    bool open = true;
};

class IFullScreenContentInterface {
public:
    virtual ~IFullScreenContentInterface() = default;

    virtual void HandleOnAdShowedFullScreenContentEvent() = 0;
    virtual void HandleOnAdFailedToShowFullScreenContentEvent(const AdError& error) = 0;
    virtual void HandleAdImpressionEvent() = 0;
    virtual void HandleAdDismissedFullScreenContentEvent() = 0;

    /// The listener closes it before it goes.
    const std::shared_ptr<CallbackGate> gate = std::make_shared<CallbackGate>();
};

class IPaidEventInterFace {
public:
    virtual ~IPaidEventInterFace() = default;

    virtual void HandleOnAdPaidEvent(const AdValue& value) = 0;
};

class IAdListener : public IFullScreenContentInterface, public IPaidEventInterFace {};

class IRewardCallBackEventListener : public IAdListener {
public:
    virtual void HandleOnRewardAdLoadedEvent() = 0;
    virtual void HandleOnLoadRewardAdErrorEvent(const LoadAdError& error) = 0;
    virtual void HandleOnAdRewardEvent(const Reward& reward) = 0;
};

class IInterstitialBackEventListener : public IAdListener {
public:
    virtual void HandleOnInsertLoadedEvent() = 0;
    virtual void HandleOnLoadInsertErrorEvent(const LoadAdError& error) = 0;
};

struct RewardAdCallBack {
    static NativeRef CreateCallBack(IRewardCallBackEventListener& listener);
};

struct InterstitialCallBack {
    static NativeRef CreateCallBack(IInterstitialBackEventListener& listener);
};

struct GoogleAdsInit {
    using InitCompleteAction = std::function<void(const InitializationStatus&)>;

    /// Without the module the action never runs.
    static void Initialize(InitCompleteAction initCompleteAction);
};

}  // namespace services
