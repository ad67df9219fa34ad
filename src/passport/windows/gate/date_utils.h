#pragma once

#include <cstdint>

namespace passport {

/// The device's calendar.
struct DateUtils {
    /// Strictly between the last local midnight and the next.
    static bool IsToday(std::int64_t unixMilliseconds);
};

}  // namespace passport
