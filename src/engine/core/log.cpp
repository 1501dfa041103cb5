/*
 * Passes each line to the captures, even with the log off, and then, with it on, to standard error
 * and the listeners. Faults go to a list of distinct texts and are printed as they enter it. One
 * mutex guards the captures and the faults; it is released before listeners run, so a listener may
 * itself log or report a fault without deadlock.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/signal.h"

namespace engine {
namespace {

// Once this many texts are held, a new one is neither kept nor printed, though listeners still
// hear it if the log is on.
constexpr std::size_t kMaxFaults = 100;

std::atomic<bool> logEnabled = false;
std::mutex mutex;
std::vector<std::string> faults;
std::vector<LogCapture*> captures;
Signal<LogKind, std::string_view> listeners;
const std::thread::id mainThread = std::this_thread::get_id();

void Print(const char* label, std::string_view text) {
    // A string_view need not end in a zero byte, so its length is given as the precision.
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(text.size()), text.data());
}

void Notify(LogKind kind, std::string_view text) {
    // A listener that logs, or fails, must not hear itself.
    static bool notifying = false;
    // The thread is tested first, so only the main thread touches the plain flag.
    if (std::this_thread::get_id() != mainThread || notifying) return;
    notifying = true;
    listeners.Raise(kind, text);
    notifying = false;
}

}  // namespace

void Log(LogKind kind, std::string_view text) {
    {
        const std::lock_guard lock(mutex);
        for (LogCapture* capture : captures) capture->lines.emplace_back(text);
    }
    if (!logEnabled) return;
    // In the order of LogKind, whose value is the index.
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    Print(kLabels[static_cast<int>(kind)], text);
    Notify(kind, text);
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

bool IsLogEnabled() {
    return logEnabled;
}

void AddLogListener(Owner owner, std::function<void(LogKind, std::string_view)> listener) {
    listeners.Add(owner, std::move(listener));
}

void ReportFault(std::string_view text) {
    {
        const std::lock_guard lock(mutex);
        if (faults.size() < kMaxFaults && std::ranges::find(faults, text) == faults.end()) {
            faults.emplace_back(text);
            Print("fault", text);
        }
    }
    if (logEnabled) Notify(LogKind::Exception, text);
}

std::vector<std::string> Faults() {
    const std::lock_guard lock(mutex);
    return faults;
}

void ClearFaults() {
    const std::lock_guard lock(mutex);
    faults.clear();
}

LogCapture::LogCapture() {
    const std::lock_guard lock(mutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(mutex);
    std::erase(captures, this);
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

bool LogCapture::Contains(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine
