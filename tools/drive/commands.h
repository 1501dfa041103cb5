// The driver's commands: one line in, one line of JSON out. docs/driver.md lists them.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "drive/driver.h"

namespace drive {

using Json = nlohmann::ordered_json;

struct Answer {
    bool ok = false;
    std::string json;
};

/// Never throws: a failure is an answer too.
Answer RunCommand(Driver& driver, std::string_view line);

}  // namespace drive
