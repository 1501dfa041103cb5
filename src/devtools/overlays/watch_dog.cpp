/*
 * Keeps the newest log messages in a bounded queue and draws them over the game. Messages arrive
 * through the log listener, take their colour as they are stored, and are filtered by level at
 * drawing time, so a change of level also applies to lines already queued.
 */
#include "devtools/overlays/watch_dog.h"

#include "devtools/panels/switch_on_off.h"
#include "engine/core/format.h"
#include "engine/ui/debug_gui.h"
#include "engine/world/fields.h"

namespace devtools {
namespace {

constexpr int kCharactersPerLine = 50;

std::string Wrapped(std::string_view text) {
    std::string wrapped;
    int characters = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a Chinese character of three bytes
        // counts once and is never split.
        const bool startsCharacter = (byte & 0xc0) != 0x80;
        // The break goes in front of the 51st character, which then counts as the first of its
        // line.
        if (startsCharacter && characters++ == kCharactersPerLine) {
            wrapped += '\n';
            characters = 1;
        }
        wrapped += byte;
    }
    return wrapped + '\n';
}

}  // namespace

void WatchDog::Bind(Fields& fields) {
    BIND(totalLines, logLevel, fontSize);
}

void WatchDog::OnWake() {
    Instance = this;
    // Start-up switches the log off, and a console with nothing to show is no use.
    SetLogEnabled(true);
    AddLogListener(this, [this](LogKind kind, std::string_view text) { LogCallback(text, "", kind); });
    DebugGui::OnGui().Add(this, &WatchDog::Draw);
}

LogLevel WatchDog::dynLogLevel() const {
    // The panel's AllRole number overrides the bound level: 2 leaves errors and exceptions, 5
    // hides all four kinds that GetLogLevel lists.
    if (!SwitchOnOffPanel::Instance) return logLevel;
    const int level = SwitchOnOffElements::Instance().GetValue(SwitchOnoffKey::AllRole);
    return static_cast<LogLevel>(std::clamp(level, 0, static_cast<int>(LogLevel::None)));
}

LogLevel WatchDog::GetLogLevel(LogKind lt) {
    switch (lt) {
        case LogKind::Info: return LogLevel::Log;
        case LogKind::Warning: return LogLevel::Warning;
        case LogKind::Error: return LogLevel::Error;
        case LogKind::Exception: return LogLevel::Exception;
    }
    return LogLevel::None;
}

void WatchDog::LogCallback(std::string_view log, std::string_view stack, LogKind type) {
    if (type == LogKind::Info) {
        m_logs.push_back({std::string(log), type});
    } else if (type == LogKind::Warning) {
        m_logs.push_back({Format("<color=yellow>{0}</color>", log), type});
    } else {
        m_logs.push_back({Format("<color=red>{0}</color>", Wrapped(log)), type});
        // The trace is an entry of its own, so it uses up one of totalLines.
        if (!stack.empty()) m_logs.push_back({Format("<color=red>{0}</color>", stack), type});
    }
    while (std::ssize(m_logs) > std::max(totalLines, 0)) m_logs.pop_front();
}

void WatchDog::Draw(DebugGui& gui) {
    const LogLevel least = dynLogLevel();
    for (auto line = m_logs.rbegin(); line != m_logs.rend(); ++line) {
        if (GetLogLevel(line->lType) >= least) gui.StackedLabel(line->lMsg, {.size = static_cast<float>(fontSize)});
    }
}

}  // namespace devtools
