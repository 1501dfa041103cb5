/*
 * Wraps a single value in a JSON object and unwraps it again through nlohmann::json, with an
 * adapter that lets DateTime travel as text.
 */
#include "framework/preferences/json_util.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

template <>
struct nlohmann::adl_serializer<engine::DateTime> {
    static void to_json(json& out, engine::DateTime time) { out = time.ToString(); }
    static engine::DateTime from_json(const json& in) {
        // Text that is no date gives a default DateTime. An entry that isn't text throws here, and
        // FromJson catches it.
        return engine::DateTime::TryParse(in.get<std::string>()).value_or(engine::DateTime());
    }
};

namespace framework::JsonUtil {

template <class T>
std::string ToJson(const T& obj) {
    const std::string text = nlohmann::json{{"data", obj}}.dump();
    LogInfo(text);
    return text;
}

template <class T>
T FromJson(std::string_view json) {
    if (json.empty()) return {};
    LogInfo(json);
    try {
        // Broken JSON, a missing "data" and a value of the wrong type all throw below the caught
        // base class.
        return nlohmann::json::parse(json).at("data").get<T>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

template std::string ToJson(const DateTime&);
template std::string ToJson(const std::int64_t&);
template std::string ToJson(const double&);
template DateTime FromJson(std::string_view);
template std::int64_t FromJson(std::string_view);
template double FromJson(std::string_view);

}  // namespace framework::JsonUtil
