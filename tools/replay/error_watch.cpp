/*
 * Gathers logged errors on whichever thread logs them and throws the first on the thread that
 * calls Check. The mutex guards both lists.
 */
#include "replay/error_watch.h"

#include <algorithm>
#include <utility>

namespace replay {

ErrorWatch::ErrorWatch()
    : listener([this](base::LogLevel level, std::string_view text) { Hear(level, text); }) {}

void ErrorWatch::Allow(std::string text) {
    const std::lock_guard lock(mutex);
    allowed.push_back(std::move(text));
}

void ErrorWatch::Check() {
    const std::lock_guard lock(mutex);
    if (!errors.empty()) {
        // The exchange empties the list, so later errors in the same batch are dropped and the
        // next call starts afresh.
        throw std::runtime_error("an error was logged: " + std::exchange(errors, {}).front());
    }
}

void ErrorWatch::Hear(base::LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    const auto isHeld = [text](const std::string& part) { return text.find(part) != text.npos; };
    // An allowed text need only occur somewhere in the message.
    if (level >= base::LogLevel::Error && std::ranges::none_of(allowed, isHeld)) {
        errors.emplace_back(text);
    }
}

}  // namespace replay
