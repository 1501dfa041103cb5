#include "framework/startup/globe_function.h"

#include "engine/core/parse.h"
#include "services/bridges/quor_android_utils.h"

namespace framework {
namespace {

/// It may be asked for before start-up has reached the bridge.
std::string DeviceLanguageName() {
    services::QuorAndroidUtils& utils = services::QuorAndroidUtils::Instance();
    utils.Sign();
    return ToLower(utils.GetLanguage().value_or(""));
}

}  // namespace

bool GlobeFunction::IsIndiaLanguage() const {
    return DeviceLanguageName() == "hi";
}

bool GlobeFunction::IsMalaysiaLanguage() const {
    return DeviceLanguageName() == "ms";
}

}  // namespace framework
