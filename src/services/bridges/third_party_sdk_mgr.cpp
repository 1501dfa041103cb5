#include "services/bridges/third_party_sdk_mgr.h"

#include "services/ads/ad_services.h"
#include "services/analytics/analystic_cola.h"
#include "services/analytics/forwarders.h"
#include "services/bridges/bugly_client.h"
#include "services/bridges/kochava_sdk_manager.h"
#include "services/bridges/main_thread_util.h"
#include "services/bridges/quor_android_utils.h"

namespace services {

void ThirdPartySdkMgr::InitSDK() {
    KochavaSDKManager::Instance().Sign();
    MainThreadUtil::Instance().Sign();
    GoogleRewardAdMgr::Instance().Sign();
    // The ad module's thread is the first to want it, and only this thread may make nodes.
    GoogleInsertAdMgr::Instance().Sign();
    FirebaseAnalysticMgr::Instance().Sign();
    FacebookAnalysticMgr::Instance().Sign();
    BuglyClient::Instance().Sign();
    QuorAndroidUtils::Instance().Sign();
    AnalysticCola::Instance().Sign();
}

}  // namespace services
