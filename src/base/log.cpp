#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace base {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<const LogListener::Callback*> listeners;
    LogLevel consoleLevel = LogLevel::Info;
    bool notifying = false;
};

LogState& State() {
    // Never destroyed, so that the destructors of other statics may still log.
    static auto* state = new LogState;
    return *state;
}

std::string_view LevelName(LogLevel level) {
    constexpr std::string_view names[] = {"debug", "info", "warning", "error", "exception"};
    return names[static_cast<int>(level)];
}

void Print(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("[{}] {}\n", LevelName(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level >= state.consoleLevel) {
        Print(level, text);
    }
    if (state.notifying) {
        return;
    }
    state.notifying = true;
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        try {
            (*state.listeners[i])(level, text);
        } catch (const std::exception& error) {
            Print(LogLevel::Exception, fmt::format("log listener: {}", error.what()));
        }
    }
    state.notifying = false;
}

void SetConsoleLogLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, &callback);
}

}  // namespace base
