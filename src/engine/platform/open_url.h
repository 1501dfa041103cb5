// Hands a web address to the desktop's browser.
#pragma once

#include <string>

namespace engine {

/// False if it isn't http or https, or nothing would open it.
bool OpenUrl(const std::string& url);

}  // namespace engine
