/*
 * Starts the attribution service and passes events to it, binding to the module at each use
 * instead of keeping a reference. The app id comes from a component in the scene, so a start
 * depends on that object being present. OnStart and SendEvent both ask whether the service is
 * running before they act.
 */
#include "services/bridges/kochava_sdk_manager.h"

#include "engine/platform/native_module.h"
#include "engine/world/fields.h"
#include "services/bridges/module_names.h"

namespace services {
namespace {

void Say(const std::string& line) {
    constexpr const char* KochavaTag = "##KochavaSDK==>";
    LogInfo(KochavaTag + line);
}

}  // namespace

void KochavaConfiguration::Bind(Fields& fields) {
    BIND(appId);
}

void KochavaConfiguration::InitializeService() const {
    if (const NativeRef service = NativeModules::Bind(module::kAttribution)) service->Call("Initialize", appId);
}

void KochavaSDKManager::Sign() {
    Say("开始初始化！");
}

void KochavaSDKManager::OnStart() {
    if (IsInit()) return;
    Say("未初始化！");
    Init();
}

bool KochavaSDKManager::IsInit() const {
    const NativeRef service = NativeModules::Bind(module::kAttribution);
    // A missing module counts as not running, so SendEvent then goes to Init and never reaches its
    // own call.
    const bool running = service && service->Call<bool>("IsInitialized");
    Say(fmt::format("是否初始化完成：{0}", running ? "True" : "False"));
    return running;
}

void KochavaSDKManager::Init() {
    const Handle<Node> holder = GetWorld().Find("KochavaConfiguration");
    // Without the scene object, settings is null and the start is skipped with no log line.
    if (const auto settings = holder ? holder->Get<KochavaConfiguration>() : nullptr) settings->InitializeService();
}

void KochavaSDKManager::SendEvent(const std::string& eventName, const std::string& eventKey,
                                  const std::string& eventValue) {
    Say("开始发送事件！事件名:" + eventName + ",事件Key:" + eventKey + ",事件Value:" + eventValue);
    if (!IsInit()) return Init();
    // Used without a null check because IsInit has just returned true, which takes a bound module.
    NativeModules::Bind(module::kAttribution)->Call("SendEvent", eventName, eventKey, eventValue);
}

}  // namespace services
