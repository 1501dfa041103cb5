// The latest lines of the log, drawn over the game, newest on top.
#pragma once

#include <deque>

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class DebugGui;
}

namespace devtools {

enum class LogLevel { Log, Warning, Error, Assert, Exception, None };

class WatchDog : public Component {
public:
    struct LogLine {
        std::string lMsg;
        LogKind lType;
    };

    void Bind(Fields& fields) override;

    /// Lines below it aren't drawn.
    LogLevel dynLogLevel() const;
    static LogLevel GetLogLevel(LogKind lt);
    /// A failure adds its trace as a second line, where there is one.
    void LogCallback(std::string_view log, std::string_view stack, LogKind type);

    static inline Handle<WatchDog> Instance;

    int totalLines = 20;
    LogLevel logLevel = LogLevel::Error;
    int fontSize = 15;
    /// Oldest first.
    std::deque<LogLine> m_logs;

protected:
    void OnWake() override;

private:
    void Draw(DebugGui& gui);
};

}  // namespace devtools
