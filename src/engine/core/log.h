// The log, which the game keeps switched off, and faults: things that should never happen and are always recorded.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

void Log(LogKind kind, std::string_view text);
inline void LogInfo(std::string_view text) {
    Log(LogKind::Info, text);
}
inline void LogWarning(std::string_view text) {
    Log(LogKind::Warning, text);
}
inline void LogError(std::string_view text) {
    Log(LogKind::Error, text);
}

/// Whether lines reach standard error and the listeners.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();
/// Hears the lines logged on the main thread while the log is on.
void AddLogListener(Owner owner, std::function<void(LogKind, std::string_view)> listener);

/// Records a fault and prints it the first time it occurs, whether or not the log is on. Any thread.
void ReportFault(std::string_view text);
/// The distinct faults so far.
std::vector<std::string> Faults();
void ClearFaults();

/// Runs a callback so that an error aborts only that callback. False if it did.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        ReportFault(error.what());
        return false;
    }
}

/// Collects every line logged while it exists, even with the log off. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    /// These two are safe while other threads log.
    bool Contains(std::string_view text) const;
    void Clear();

    std::vector<std::string> lines;
};

}  // namespace engine
