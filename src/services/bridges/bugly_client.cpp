/*
 * Reads the crash reporter's app id and starts the reporter. A missing configuration or an empty
 * id is only logged, and the start goes ahead with the id as it stands.
 */
#include "services/bridges/bugly_client.h"

#include "engine/platform/native_module.h"
#include "services/bridges/module_names.h"
#include "services/bridges/service_config.h"

namespace services {

void BuglyClient::OnStart() {
    if (auto config = LoadServiceConfig("BuglyAsset/BuglyConfig")) {
        buglyAppId = (*config)["BuglyAppId"];
        if (buglyAppId.empty()) LogInfo("Bugly应用ID配置为空！请检查配置文件！");
    } else {
        LogInfo("SDK配置为空！请检查配置文件！");
    }
    LogInfo("BuglyInit!!!=>" + buglyAppId);

    const NativeRef reporter = NativeModules::Bind(module::kCrashReporter);
    if (!reporter) return;
    reporter->Call("Initialize", buglyAppId);
    reporter->Call("SetDebugMode", false);
    reporter->Call("EnableHandler");
}

void BuglyClient::TestCrash() {
    LogError("Using something missing on purpose, to test the crash reporter");
    // A handle made without a node refers to nothing, so using it is the deliberate failure.
    Handle<Node>()->SetActive(true);
}

}  // namespace services
