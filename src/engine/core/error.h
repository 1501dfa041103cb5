// The one exception type of the engine and the game. Its text is meant for a person.
#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
