#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string_view>

namespace analytics {

/// What a log line is about, usually an error's description.
using LogObject = std::optional<std::string_view>;

/// Where the client's log lines go. It is called on the workers' threads too.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Error(std::string_view log, LogObject obj) = 0;
    virtual void Warn(std::string_view log, LogObject obj) = 0;
    virtual void Info(std::string_view log, LogObject obj) = 0;
    virtual void Debug(std::string_view log, LogObject obj) = 0;
};

/// The client's log. Safe on any thread, and never throws.
class Log {
public:
    Log() = delete;

    /// A PlexaLogger until it is replaced. Without a logger, lines go to standard output.
    static std::shared_ptr<ILogger> Logger();
    static void SetLogger(std::shared_ptr<ILogger> logger);

    static void Error(std::string_view log, LogObject obj = {});
    static void Warn(std::string_view log, LogObject obj = {});
    static void Info(std::string_view log, LogObject obj = {});
    static void Debug(std::string_view log, LogObject obj = {});
};

/// Runs `work`. If it throws, logs `label` with the error and gives false.
template <typename Work>
bool LogFailure(std::string_view label, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error(label, error.what());
        return false;
    }
}

}  // namespace analytics
