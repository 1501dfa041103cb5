// One value as the JSON object {"data": value}.
#pragma once

#include "engine/core/date_time.h"
#include "namespaces.h"

namespace framework::JsonUtil {

/// The types on offer are listed at the end of json_util.cpp.
template <class T>
std::string ToJson(const T& obj);

/// The zero value if the text is empty or anything but such an object.
template <class T>
T FromJson(std::string_view json);

}  // namespace framework::JsonUtil
