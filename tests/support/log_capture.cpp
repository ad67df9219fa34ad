/*
 * Collects log lines from whatever thread writes them, with one mutex over both lists. Errors are
 * stored twice, so taking them leaves Lines and Count unchanged.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <utility>

namespace support {

LogCapture::LogCapture()
    : listener([this](base::LogLevel level, std::string_view text) {
          const std::lock_guard lock(mutex);
          lines.emplace_back(text);
          if (level >= base::LogLevel::Error) {
              errors.emplace_back(text);
          }
      }) {}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(mutex);
    return errors;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::count_if(
        lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace support
