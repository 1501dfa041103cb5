// Advertisements that take a moment to load, show a placeholder, and call back from a thread of their own.
#include <condition_variable>
#include <thread>

#include "engine/assets/library.h"
#include "engine/platform/native_module.h"
#include "engine/ui/controls/button.h"
#include "engine/world/template.h"
#include "services/bridges/module_names.h"
#include "services/local/local_modules.h"

namespace services {
namespace {

/// Runs each job when it falls due; those due together, in the order given.
class Worker {
public:
    // The delay counts from this call, on a steady clock that changes of the system time don't
    // move. Equal times keep their order because a multimap inserts after the keys that are equal.
    void Post(Action job, int delayMilliseconds = 0) {
        const std::lock_guard lock(mutex);
        jobs.emplace(Clock::now() + std::chrono::milliseconds(delayMilliseconds), std::move(job));
        changed.notify_one();
    }

private:
    using Clock = std::chrono::steady_clock;

    // The thread's loop: wait until there is a job, wait until the first one is due, then take it
    // out and run it. The lock is released while a job runs, so that a job may post another
    // without a deadlock.
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
            const Clock::time_point due = jobs.begin()->first;
            // True when a job with an earlier time has come in front. With one due in 300 ms, a
            // job posted without delay ends this wait, and the loop starts again with the new
            // first one.
            const bool overtaken = changed.wait_until(lock, stop, due, [&] { return jobs.begin()->first < due; });
            if (overtaken || stop.stop_requested()) continue;
            const Action job = std::move(jobs.extract(jobs.begin()).mapped());
            lock.unlock();
            Guarded(job);
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::multimap<Clock::time_point, Action> jobs;
    // Declared last, so that the thread starts once the mutex, the condition and the jobs exist.
    // It is also destroyed first: a jthread asks for a stop, which ends both waits, and joins
    // while they are still there.
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};

template <class... Args>
void CallBack(const NativeRef& proxy, const char* callback, Args... arguments) {
    // The proxy and the arguments are copied into the job, which runs on the worker's thread after
    // this returns. Of the callback's name only the pointer is copied, so it has to outlive the
    // job, as a literal does.
    Service<Worker>().Post([=] { proxy->Call(callback, arguments...); });
}

NativeRef MakeError(int code, const std::string& message) {
    const NativeRef error = NativeObject::Make("AdError");
    error->Define("getCode", [code] { return code; }).Define("getDomain", [] { return std::string("local"); });
    for (const char* method : {"getMessage", "toString"}) error->Define(method, [message] { return message; });
    return error;
}

struct AdKind {
    const char *className, *isLoaded, *load, *show, *onLoaded, *onFailedToLoad;
    bool rewards;
};

constexpr AdKind kKinds[] = {
    {module::kRewardAd, "IsRewardLoaded", "LoadRewardAD", "ShowReward", "onRewardedAdLoaded",
     "onRewardedAdFailedToLoad", true},
    {module::kInterstitial, "IsInsertLoaded", "LoadInsertAd", "ShowInsert", "onInterstitialAdLoaded",
     "onInterstitialAdFailedToLoad", false},
};

// A placeholder earns nothing: a zero value of unknown precision, in the standard code for "no currency".
constexpr int kUnknownPrecision = 0;
constexpr const char* kNoCurrency = "XXX";

void ShowPlaceholder(const AdKind& kind, const NativeRef& proxy) {
    const Handle<Node> overlay = Instantiate(LoadAsset<Template>("builtin/AdPlaceholder"));
    overlay->MakePersistent();
    const auto closeWith = [&](const char* button, bool earns) {
        // The reward is posted before the dismissal, and the worker keeps that order, so the
        // listener hears of its reward first.
        overlay->FindDeep(button)->Get<Button>()->onClick.Add(overlay, [=] {
            if (earns) CallBack(proxy, "onUserEarnedReward", std::string("reward"), 1.f);
            CallBack(proxy, "onAdDismissedFullScreenContent");
            overlay->Destroy();
        });
    };
    // Finishing earns a reward only for the kind that gives one; closing early earns none for
    // either.
    closeWith("finish", kind.rewards);
    closeWith("close_early", false);
    CallBack(proxy, "onAdShowedFullScreenContent");
    CallBack(proxy, "onAdImpression");
    CallBack(proxy, "onPaidEvent", kUnknownPrecision, std::int64_t{0}, std::string(kNoCurrency));
}

// The three methods and the worker's thread share one flag, which is why it is both atomic and
// held by a shared pointer. A load that arrives sets or clears it, and a show uses it up.
NativeRef MakeAd(const AdKind& kind, const NativeRef& proxy) {
    const auto loaded = std::make_shared<std::atomic<bool>>(false);
    const NativeRef ad = NativeObject::Make(kind.className);
    ad->Define(kind.isLoaded, [loaded] { return loaded->load(); });
    ad->Define(kind.load, [=] {
        const LocalAdSettings& settings = Service<LocalAdSettings>();
        // The outcome is fixed when the load is requested. Changing noFill during the delay
        // affects the next load, not this one.
        const auto arrive = [=, filled = !settings.noFill] {
            *loaded = filled;
            filled ? proxy->Call(kind.onLoaded) : proxy->Call(kind.onFailedToLoad, MakeError(3, "no fill"));
        };
        Service<Worker>().Post(arrive, settings.loadMilliseconds);
    });
    ad->Define(kind.show, [=] {
        // The exchange spends the ad even if failToShow then refuses it, so one load serves one
        // attempt. A second show without a new load is reported as a failure.
        if (loaded->exchange(false) && !Service<LocalAdSettings>().failToShow) return ShowPlaceholder(kind, proxy);
        CallBack(proxy, "onAdFailedToShowFullScreenContent", MakeError(0, "can't be shown"));
    });
    return ad;
}

NativeRef MakeStatus() {
    const NativeRef status = NativeObject::Make("InitializationStatus");
    status->Define("getAdapterNames", [] { return std::vector<std::string>{"Local"}; })
        .Define("getState", [] { return 1; })
        .Define("getDescription", [] { return std::string("Placeholders only"); })
        .Define("getLatency", [] { return 0; });
    return status;
}

}  // namespace

void InstallAdModule() {
    NativeRef manager = NativeObject::Make(module::kAdsManager);
    manager->Define("AddTestDevice", [] {});
    NativeModules::Add(module::kAdsManager).Define("GetInstance", [manager] { return manager; });
    NativeModules::Add(module::kMobileAds).Define("initialize", [](NativeArguments given) {
        CallBack(given.At<NativeRef>(1), "onInitializationComplete", MakeStatus());
    });
    for (const AdKind& kind : kKinds) {
        // Each construction makes an ad with a flag of its own, whereas the manager above is one
        // shared object. The row is captured by reference, which holds because kKinds has static
        // storage.
        NativeModules::Add(kind.className).Define(NativeObject::kConstructor, [&kind](NativeArguments given) {
            return MakeAd(kind, given.At<NativeRef>(1));
        });
    }
}

}  // namespace services
