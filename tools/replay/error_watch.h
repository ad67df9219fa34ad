#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace replay {

/// Notices the errors that are logged, on any thread, unless the script has allowed them.
class ErrorWatch {
public:
    ErrorWatch();

    void Allow(std::string text);
    /// Throws the first error since the last call, if there was one.
    void Check();

private:
    void Hear(base::LogLevel level, std::string_view text);

    std::mutex mutex;
    std::vector<std::string> allowed;
    std::vector<std::string> errors;
    base::LogListener listener;
};

}  // namespace replay
