// The services' settings: flat JSON objects of texts, in content/resources.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "namespaces.h"

namespace services {

/// A key that isn't there reads as empty through [].
using ServiceConfig = std::map<std::string, std::string>;

/// None if the resource is missing, or holds no object.
std::optional<ServiceConfig> LoadServiceConfig(std::string_view resourcePath);
/// One of our own settings, from "Services".
std::string ServiceSetting(const std::string& key);

}  // namespace services
