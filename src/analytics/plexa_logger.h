#pragma once

#include "analytics/log.h"
#include "base/log.h"

namespace analytics {

/// Hands the client's lines to the program's log.
class PlexaLogger final : public ILogger {
public:
    void Error(std::string_view log, LogObject obj) override { Write(Level::Error, log, obj); }
    void Warn(std::string_view log, LogObject obj) override { Write(Level::Warning, log, obj); }
    void Info(std::string_view log, LogObject obj) override { Write(Level::Info, log, obj); }
    void Debug(std::string_view log, LogObject obj) override { Write(Level::Debug, log, obj); }

private:
    using Level = base::LogLevel;

    static void Write(Level level, std::string_view log, LogObject obj) {
        base::Log(level, obj ? fmt::format("{}:{}", log, *obj) : log);
    }
};

}  // namespace analytics
