// An Error that stops the game and that the player is told of in words of their own language, not the error's.
#pragma once

#include "engine/core/error.h"

namespace engine {

enum class Stop { AlreadyRunning, FolderUnusable, FilesDamaged, FilesChanged, NotSaved };

class StopError : public Error {
public:
    /// `detail` fills the player's words: a folder, or the names of damaged files.
    StopError(const std::string& what, Stop why, std::string detail)
        : Error(what), why(why), detail(std::move(detail)) {}

    Stop Why() const { return why; }
    const std::string& Detail() const { return detail; }

private:
    Stop why;
    std::string detail;
};

template <class... Args>
[[noreturn]] void FailTelling(Stop why, std::string detail, fmt::format_string<Args...> format, Args&&... args) {
    throw StopError(fmt::format(format, std::forward<Args>(args)...), why, std::move(detail));
}

}  // namespace engine
