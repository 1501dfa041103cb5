// The codes by which languages are stored.
#pragma once

#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

enum class DeviceLanguage {
    Malay = 0,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Hindi = 19,
    Indonesian = 20,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    Thai = 36,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

/// English for a language that the game doesn't speak. Hindi and Malay have checks of their own, and count as that too.
DeviceLanguage CurrentDeviceLanguage();

}  // namespace framework

template <>
struct engine::SavedEnum<framework::DeviceLanguage> {
    static constexpr std::string_view kName = "Orvane.DeviceLanguage";
};
