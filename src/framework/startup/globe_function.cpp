#include "framework/startup/globe_function.h"

#include "engine/core/parse.h"
#include "engine/platform/device.h"

namespace framework {
namespace {

/// Without its country.
std::string DeviceLanguageName() {
    const std::string& locale = Device::Locale();
    return ToLower(locale.substr(0, locale.find('_')));
}

}  // namespace

bool GlobeFunction::IsIndiaLanguage() const {
    return DeviceLanguageName() == "hi";
}

bool GlobeFunction::IsMalaysiaLanguage() const {
    return DeviceLanguageName() == "ms";
}

}  // namespace framework
