/*
 * Passes events to two native analytics modules. Each bridge looks up its module once and keeps
 * the reference, and without one it logs an event and sends nothing. Firebase is initialized as
 * soon as its module is found in OnWake, while Facebook does this in OnStart and first needs two
 * values from its configuration.
 */
#include "services/bridges/analytics_clients.h"

#include "services/bridges/module_names.h"
#include "services/bridges/service_config.h"

namespace services {
namespace {

constexpr const char* kNoModule = "安卓目标对象为空";

}  // namespace

void FirebaseClient::OnWake() {
    androidObj = NativeModules::GetInstance(module::kFirebase);
    androidObj ? InitFirebaseAnalytics() : LogInfo(kNoModule);
}

void FirebaseClient::InitFirebaseAnalytics() {
    LogInfo("发送初始化指令！");
    // Checked again because this method is public and can be called without going through OnWake.
    if (androidObj) androidObj->Call("InitFirebaseAnalytics");
}

void FirebaseClient::SendEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue) {
    LogInfo(fmt::format("发送事件：eventName:{},eventKey:{},eventValue:{}", eventName, eventKey, eventValue));
    if (androidObj) androidObj->Call("FirebaseSendEvent", eventName, eventKey, eventValue);
}

void FacebookClient::OnStart() {
    androidObj = NativeModules::GetInstance(module::kFacebook);
    if (!androidObj) return LogInfo(kNoModule);
    auto config = LoadServiceConfig("FBAsset/FBConfig");
    if (!config) return LogInfo("SDK配置为空！请检查FaceBook配置文件！");

    // Both values must be non-empty before InitFacebookSDK is called; the first one missing is
    // logged and ends the setup.
    const std::string appId = (*config)["FaceBookAppId"], token = (*config)["FaceBookClientToken"];
    if (appId.empty()) return LogError("Facebook应用ID配置为空！请检查FaceBook配置文件！");
    if (token.empty()) return LogError("Facebook ClientToken配置为空！请检查FaceBook配置文件！");
    LogInfo("appid:" + appId);
    androidObj->Call("InitFacebookSDK", appId, token);
}

void FacebookClient::FacebookSendEvent(std::string_view eventName, std::string_view eventKey,
                                       std::string_view eventValue) {
    // Logged before the module check, so the event can be seen in the log even where no module
    // takes it.
    LogInfo(fmt::format("开始发送事件；事件名：{}  ；事件键：{}  ;事件值：{}", eventName, eventKey, eventValue));
    if (androidObj) androidObj->Call("FacebookSendEvent", eventName, eventKey, eventValue);
}

}  // namespace services
