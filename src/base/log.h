#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace base {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// Writes one line to standard error and hands it to every listener. Safe on any thread.
void Log(LogLevel level, std::string_view text);

/// Lines below `level` are kept off standard error; listeners still get them. Default: Info.
void SetConsoleLogLevel(LogLevel level);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every log line for as long as it lives, on the thread that wrote the line. Calls never
/// overlap, and a line that a listener itself writes goes to standard error only.
class LogListener {
public:
    using Callback = std::function<void(LogLevel level, std::string_view text)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback;
};

}  // namespace base
