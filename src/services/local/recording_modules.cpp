// Analytics, attribution and crash reports, each as lines in a file beside the saves.
#include "engine/core/clock.h"
#include "engine/platform/native_module.h"
#include "engine/world/world.h"
#include "services/bridges/module_names.h"
#include "services/local/local_modules.h"

namespace services {
namespace {

std::int64_t Stamp() {
    return (WallClock::UtcTicks() - WallClock::kTicksAt1970) / WallClock::kTicksPerSecond;
}

auto EventRecorder(const char* service) {
    return [service](NativeArguments given) {
        AppendToLocalFile("analytics.log", fmt::format("{} {} {} {}={}", Stamp(), service, given.At<std::string>(0),
                                                       given.At<std::string>(1), given.At<std::string>(2)));
    };
}

void AddAnalytics(const char* className, const char* service, const char* initMethod, const char* sendMethod) {
    NativeRef manager = NativeObject::Make(className);
    manager->Define(initMethod, [] {}).Define(sendMethod, EventRecorder(service));
    NativeModules::Add(className).Define("GetInstance", [manager] { return manager; });
}

void AddAttribution() {
    const auto initialized = std::make_shared<bool>(false);
    NativeModules::Add(module::kAttribution)
        .Define("Initialize", [initialized] { *initialized = true; })
        .Define("IsInitialized", [initialized] { return *initialized; })
        .Define("SendEvent", EventRecorder("attribution"));
}

/// The frame loop catches every failure as a fault, so reporting is writing those down.
class CrashReporter : public Object {
public:
    void OnCreate() {
        StartRepeatingTimer(this, 1, 1, [this] { WriteNewFaults(); });
        GetWorld().onQuit.Add(this, &CrashReporter::WriteNewFaults);
    }

private:
    void WriteNewFaults() {
        const std::vector<std::string> faults = Faults();
        for (written = std::min(written, faults.size()); written < faults.size(); ++written) {
            AppendToLocalFile("crashes.log", fmt::format("{} {}", Stamp(), faults[written]));
        }
    }

    std::size_t written = 0;
};

}  // namespace

void InstallRecordingModules() {
    AddAnalytics(module::kFirebase, "firebase", "InitFirebaseAnalytics", "FirebaseSendEvent");
    AddAnalytics(module::kFacebook, "facebook", "InitFacebookSDK", "FacebookSendEvent");
    AddAttribution();
    NativeModules::Add(module::kCrashReporter)
        .Define("Initialize", [] {})
        .Define("SetDebugMode", [] {})
        .Define("EnableHandler", [] { Service<CrashReporter>(); });
}

}  // namespace services
