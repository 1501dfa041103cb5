/*
 * Loads and shows rewarded and interstitial ads and passes the outcome to the caller's callback.
 * Both kinds are first loaded when the ad service reports ready, and again after an ad is
 * dismissed. The listener methods arrive on the ad module's thread, so loads and replies are
 * queued to the main thread.
 */
#include "services/ads/ad_services.h"

#include "framework/panels/tip_common_tool.h"
#include "services/ads/google_ads_client.h"
#include "services/analytics/analystic_cola.h"
#include "services/bridges/main_thread_util.h"

namespace services {

void GoogleRewardAdMgr::OnStart() {
    // The lambda holds its own copy of the gate, so it can still ask whether this object may be
    // used when the answer comes late.
    GoogleAdsClient::Instance().Init(
        [this, gate = gate](const InitializationStatus& adapters) { gate->Pass([&] { OnServiceReady(adapters); }); });
}

void GoogleRewardAdMgr::OnServiceReady(const InitializationStatus& adapters) {
    Say("开始初始化！");
    for (const auto& [name, status] : adapters) {
        if (status.InitializationState == 0) Say(" Mediation: " + name + " 未准备好.");
        if (status.InitializationState == 1) Say("Mediation: " + name + " 初始化完成.");
    }
    Load();
    GoogleInsertAdMgr::Load();
}

void GoogleRewardAdMgr::Show(Answer showCompleteCallBack) {
    // Stored before the ad is shown, so that Reply has it when an event comes in.
    whenCompleteCallBack = std::move(showCompleteCallBack);
    GoogleAdsClient::Instance().ShowReward([] { TipCommonTool::Instance().ShowTip(5, 8); });
}

void GoogleRewardAdMgr::Load() {
    MainThreadUtil::QueueOnMainThread([this] { GoogleAdsClient::Instance().LoadReward(*this); });
}

// Success is reported when the reward is earned, without waiting for the ad to be dismissed.
void GoogleRewardAdMgr::HandleOnAdRewardEvent(const Reward&) {
    Say(__func__);
    MainThreadUtil::QueueOnMainThread([this] {
        Reply(true);
        AnalysticCola::Instance().SendADNumEvent();
    });
}

void GoogleRewardAdMgr::HandleOnAdFailedToShowFullScreenContentEvent(const AdError&) {
    MainThreadUtil::QueueOnMainThread([this] { Reply(false); });
    Say(__func__);
}

void GoogleRewardAdMgr::HandleAdDismissedFullScreenContentEvent() {
    Say(__func__);
    Load();
}

void GoogleInsertAdMgr::Show(Answer showCompleteCallBack) {
    // With nothing loaded, this call just requests an ad; the callback is neither stored nor
    // called.
    if (!IsLoaded()) return Load();
    whenCompleteCallBack = std::move(showCompleteCallBack);
    GoogleAdsClient::Instance().ShowInsert();
}

bool GoogleInsertAdMgr::IsLoaded() const {
    return GoogleAdsClient::Instance().IsInsertLoaded();
}

void GoogleInsertAdMgr::Load() {
    MainThreadUtil::QueueOnMainThread([] { GoogleAdsClient::Instance().LoadInsert(Instance()); });
}

void GoogleInsertAdMgr::HandleOnAdFailedToShowFullScreenContentEvent(const AdError&) {
    Say(__func__);
    MainThreadUtil::QueueOnMainThread([this] { Reply(false); });
}

void GoogleInsertAdMgr::HandleAdDismissedFullScreenContentEvent() {
    Say(__func__);
    // An interstitial has no reward event, so dismissal is what counts as success. The reply goes
    // out before the next load is queued.
    MainThreadUtil::QueueOnMainThread([this] {
        Reply(true);
        Load();
    });
}

}  // namespace services
