/*
 * Keeps three rewarded ads and one interstitial loaded and shows them through native module
 * objects. Each load request is stored as an action that holds its listener, so a show that finds
 * nothing loaded can repeat the load without being given the listener again. Loads first pass a
 * readiness check: until initialization has been requested, a load only runs the stored
 * initialization and gives up. The unit ids read in OnWake feed the later loads; if the
 * configuration is rejected they stay empty and no ad object is made.
 */
#include "services/ads/google_ads_client.h"

#include <unistd.h>

#include "framework/base/coroutine_manager.h"
#include "services/bridges/module_names.h"
#include "services/bridges/service_config.h"

namespace services {
namespace {

constexpr float kShowLockSeconds = 2;

const char* Truth(bool value) {
    return value ? "True" : "False";
}

template <class Ad>
std::optional<Ad> CreateAd(const char* className, std::string_view noListener, std::string_view noId,
                           const NativeRef& callback, const std::string& unitId) {
    // The checks run in order, so a missing listener is the only thing logged even if the id is
    // empty too. When the module can't make the object, the result is none with no log line from
    // here.
    if (!callback) {
        LogError(noListener);
    } else if (unitId.empty()) {
        LogError(noId);
    } else if (NativeRef ad = NativeModules::New(className, unitId, callback)) {
        return Ad{std::move(ad)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<RewardAd> RewardAd::Create(const NativeRef& callback, const std::string& rewardId) {
    return CreateAd<RewardAd>(module::kRewardAd, "## 创建激励对象必须设置监听！！！", "## 激励ID无效！！！", callback,
                              rewardId);
}

std::optional<InterstitialAd> InterstitialAd::Create(const NativeRef& callback, const std::string& insertId) {
    return CreateAd<InterstitialAd>(module::kInterstitial, "## 创建插页对象必须设置监听！！！", "## 插页ID无效！！！",
                                    callback, insertId);
}

void GoogleAdsClient::OnWake() {
    jo = NativeModules::GetInstance(module::kAdsManager);
    ServiceConfig info = LoadServiceConfig("GoogleAsset/GoogleInfo").value_or(ServiceConfig());
    if (info.empty()) return LogError("## 谷歌资源配置为空！请检查配置文件！");
    // GoogleAppId only has to be present, while both unit ids must also have a value.
    if (!info.contains("GoogleAppId") || info["GoogleRewardId"].empty() || info["GoogleInsertId"].empty()) {
        return LogError("## 谷歌激励ID配置为空！请检查配置文件！");
    }
    rewardId = info["GoogleRewardId"];
    insertId = info["GoogleInsertId"];
}

void GoogleAdsClient::Init(GoogleAdsInit::InitCompleteAction initCompleteAction) {
    // Stored before it runs, so that IsReadyToLoad can run it again. hasInited is set when
    // Initialize returns, whatever result the action is given.
    InitSign = [this, initCompleteAction] {
        GoogleAdsInit::Initialize(initCompleteAction);
        hasInited = true;
    };
    InitSign();
}

void GoogleAdsClient::AddTestDevice(const std::vector<std::string>& deviceArr) {
    for (const std::string& id : deviceArr) LogInfo("添加测试设备：" + id);
    if (jo) jo->Call("AddTestDevice", deviceArr);
}

// On false the caller drops its load. Nothing is queued here, so another request has to follow.
bool GoogleAdsClient::IsReadyToLoad() {
    if (hasInited) return true;
    if (InitSign) InitSign();
    return false;
}

void GoogleAdsClient::LoadReward(IRewardCallBackEventListener& listener) {
    LoadRewardSign = [this, &listener] { Run(LoadRewardSlots(&listener)); };
    LoadRewardSign();
}

Routine GoogleAdsClient::LoadRewardSlots(IRewardCallBackEventListener* listener) {
    LogInfo("发送加载激励指令:" + rewardId);
    if (!IsReadyToLoad()) co_return;
    const NativeRef proxy = RewardAdCallBack::CreateCallBack(*listener);
    for (int slot = 0; slot < kSlots; ++slot) {
        // A loaded slot is skipped without waiting a frame. With only slot 1 empty, one ad is
        // created and the loop waits once.
        if (HoldsLoadedAd(slot)) continue;
        LogInfo(fmt::format("在当前线程{0}异步加载激励视屏", gettid()));
        std::optional<RewardAd>& ad = rewardArr[slot];
        ad = RewardAd::Create(proxy, rewardId);
        if (ad) ad->LoadRewardAD();
        co_await NextFrame();
    }
}

std::pair<bool, int> GoogleAdsClient::IsRewardLoaded() {
    // Moving on by one spreads the shows over the slots, and the fixed 0, 1, 2 in the list below
    // makes sure that none is missed. If showIndex becomes 1 and only slot 2 is loaded, the order
    // 1, 0, 1, 2 ends at slot 2. The first call goes from -1 to 0.
    showIndex = (showIndex + 1) % kSlots;
    for (const int slot : {showIndex, 0, 1, 2}) {
        if (HoldsLoadedAd(slot)) return {true, slot};
    }
    return {false, -1};
}

void GoogleAdsClient::ShowReward(const Action& NoloadedCallBack) {
    // Tests and takes the lock in one step. A refused request neither calls NoloadedCallBack nor
    // extends the lock, which ends by the timer and not when the ad closes.
    if (std::exchange(isShowing, true)) return LogInfo("当前正在展示广告，两秒后重置！");
    CoroutineManager::Instance().DelayToDo(kShowLockSeconds, [self = Handle(this)] { self->isShowing = false; });

    const auto [loaded, slot] = IsRewardLoaded();
    LogInfo(fmt::format("激励广告是否加载完成:{0},激励索引是：{1}", Truth(loaded), slot));
    if (loaded) {
        LogInfo(fmt::format("发送播放激励指令,index是：{0}", showIndex));
        if (std::optional<RewardAd>& ad = rewardArr[slot]) return ad->ShowReward();
    }
    if (NoloadedCallBack) NoloadedCallBack();
    if (LoadRewardSign) LoadRewardSign();
}

void GoogleAdsClient::LoadInsert(IInterstitialBackEventListener& listener) {
    LoadInsertSign = [this, &listener] {
        LogInfo("发送加载插页指令:" + insertId);
        if (!IsReadyToLoad()) return;
        // Unlike the rewarded slots, the interstitial is replaced on each load, without asking
        // whether the one held is loaded.
        insert = InterstitialAd::Create(InterstitialCallBack::CreateCallBack(listener), insertId);
        if (insert) insert->LoadInterstitialAD();
    };
    LoadInsertSign();
}

bool GoogleAdsClient::IsInsertLoaded() const {
    const bool loaded = insert && insert->IsInterstitialLoaded();
    LogInfo(fmt::format("插页广告是否加载完成:{}", Truth(loaded)));
    return loaded;
}

void GoogleAdsClient::ShowInsert() {
    LogInfo("发送播放插页指令");
    const bool loaded = IsInsertLoaded();
    if (loaded && insert) return insert->ShowInterstitial();
    // Repeats the last load only; the ad isn't shown when it arrives, so the player has to trigger
    // another show.
    if (LoadInsertSign) LoadInsertSign();
}

}  // namespace services
