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

void RecordEvent(std::string_view service, NativeArguments given) {
    std::string key = given.At<std::string>(1);
    // The services are sent a misspelt key for some milestones, and expect it; the record reads as it was meant.
    if (key == "EmptyKye") key = "EmptyKey";
    AppendToLocalFile("analytics.log", fmt::format("{} {} {} {}={}", Stamp(), service, given.At<std::string>(0), key,
                                                   given.At<std::string>(2)));
}

/// Every event goes to both analytics services, one after the other and in the same order. The nth event is written
/// down by whichever of them hears it first, so it is written once even if one of them is missing.
auto AnalyticsRecorder(std::shared_ptr<std::uint64_t> written) {
    return [heard = std::make_shared<std::uint64_t>(0), written](NativeArguments given) {
        if (++*heard <= *written) return;
        *written = *heard;
        RecordEvent("analytics", given);
    };
}

void AddAnalytics(const char* className, const char* initMethod, const char* sendMethod,
                  std::shared_ptr<std::uint64_t> written) {
    NativeRef manager = NativeObject::Make(className);
    manager->Define(initMethod, [] {}).Define(sendMethod, AnalyticsRecorder(std::move(written)));
    NativeModules::Add(className).Define("GetInstance", [manager] { return manager; });
}

void AddAttribution() {
    const auto initialized = std::make_shared<bool>(false);
    NativeModules::Add(module::kAttribution)
        .Define("Initialize", [initialized] { *initialized = true; })
        .Define("IsInitialized", [initialized] { return *initialized; })
        .Define("SendEvent", [](NativeArguments given) { RecordEvent("attribution", given); });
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
    const auto written = std::make_shared<std::uint64_t>(0);
    AddAnalytics(module::kFirebase, "InitFirebaseAnalytics", "FirebaseSendEvent", written);
    AddAnalytics(module::kFacebook, "InitFacebookSDK", "FacebookSendEvent", written);
    AddAttribution();
    NativeModules::Add(module::kCrashReporter)
        .Define("Initialize", [] {})
        .Define("SetDebugMode", [] {})
        .Define("EnableHandler", [] { Service<CrashReporter>(); });
}

}  // namespace services
