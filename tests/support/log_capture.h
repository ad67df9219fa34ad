#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace support {

/// Keeps every log line written while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Lines() const;
    /// The lines of the levels Error and Exception.
    std::vector<std::string> Errors() const;
    /// As Errors(), and forgets them: for errors that the test expects.
    std::vector<std::string> TakeErrors();
    /// How many lines hold `text`.
    int Count(std::string_view text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    base::LogListener listener;
};

}  // namespace support
