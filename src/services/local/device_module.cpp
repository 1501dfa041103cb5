// What a phone would say about itself, and its toasts.
#include <sys/utsname.h>

#include <random>

#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/platform/device.h"
#include "engine/platform/native_module.h"
#include "engine/platform/open_url.h"
#include "engine/text/text.h"
#include "engine/world/template.h"
#include "services/bridges/module_names.h"
#include "services/bridges/service_config.h"
#include "services/local/local_modules.h"

namespace services {
namespace {

constexpr float kToastSeconds = 2.5f;

// Each call makes a toast of its own, and the timer removes that one after 2.5 seconds, so calls
// in quick succession can overlap.
void ShowToast(const std::string& words) {
    const Handle<Node> toast = Instantiate(LoadAsset<Template>("builtin/Toast"));
    toast->MakePersistent();
    toast->GetInChildren<Text>()->SetText(words);
    StartTimer(toast, kToastSeconds, [toast] { toast->Destroy(); });
}

void OpenRatingPage() {
    // Stars in a toast stand in for the page when it can't be opened.
    if (!OpenUrl(ServiceSetting("RatingUrl"))) ShowToast("★★★★★");
}

/// Drawn once for each data folder; it says nothing about the machine.
std::string InstallId() {
    const std::filesystem::path file = Device::WritableFolder() / "install-id";
    // The first call writes the file and later ones read it back. Two draws of eight hex digits
    // each make 16 characters; deleting the file leads to a new id.
    if (!std::filesystem::exists(file)) {
        std::random_device entropy;
        WriteFile(file, AsBytes(fmt::format("{:08x}{:08x}", entropy(), entropy())));
    }
    return ReadTextFile(file);
}

// "en_US" gives "en". Without an underscore, find returns npos and the whole locale is the
// language.
std::string Language() {
    return Device::Locale().substr(0, Device::Locale().find('_'));
}

std::string Country() {
    // For "en_US" this skips 2 + 1 characters and leaves "US". For plain "en" the 3 is cut to the
    // length 2, which gives an empty text; substr would throw for a start beyond the end.
    return Device::Locale().substr(std::min(Language().size() + 1, Device::Locale().size()));
}

/// "1.2.0" is 120.
std::string VersionCode() {
    std::string code = build::kVersion;
    std::erase(code, '.');
    return code;
}

std::string SystemName() {
    // Zeroed, so the names read as empty if uname fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace

void InstallDeviceModule() {
    NativeModules::Add(module::kUtils)
        .Define("OpenGoogleRate", OpenRatingPage)
        .Define("GetAndroidID", InstallId)
        .Define("GetAppVersion", VersionCode)
        .Define("GetVersionName", [] { return std::string(build::kVersion); })
        .Define("GetLanguage", Language)
        .Define("GetCountry", Country)
        .Define("GetDeviceInfo", SystemName)
        .Define("IsSimulator", [] { return false; })
        .Define("ShowToast", [](NativeArguments given) { ShowToast(given.At<std::string>(0)); })
        .Define("StartVibrator",
                [](NativeArguments given) { LogInfo(fmt::format("vibrating for {} ms", given.At<std::int64_t>(0))); });
}

}  // namespace services
