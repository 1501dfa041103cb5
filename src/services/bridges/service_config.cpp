/*
 * Reads a flat JSON object from the "builtin" assets and keeps its text values, dropping the
 * others. Nothing is cached: each ServiceSetting call parses the resource again.
 */
#include "services/bridges/service_config.h"

#include <nlohmann/json.hpp>

#include "engine/assets/library.h"

namespace services {

std::optional<ServiceConfig> LoadServiceConfig(std::string_view resourcePath) {
    if (!Assets().Has("builtin")) return std::nullopt;
    const auto resource = Assets().Open("builtin")->Load<TextAsset>(resourcePath);
    // With exceptions off, empty or malformed text gives a discarded value, which is no object.
    const auto json = nlohmann::json::parse(resource ? resource->text : "", nullptr, false);
    if (!json.is_object()) return std::nullopt;

    ServiceConfig config;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) config[key] = value.get<std::string>();
    }
    return config;
}

std::string ServiceSetting(const std::string& key) {
    return LoadServiceConfig("Services").value_or(ServiceConfig())[key];
}

}  // namespace services
