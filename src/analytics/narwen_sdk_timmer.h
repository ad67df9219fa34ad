#pragma once

#include <cstdint>

#include "base/clock.h"

namespace analytics {

/// A stopwatch for missions. All its figures are milliseconds.
class NarwenSDKTimmer {
public:
    explicit NarwenSDKTimmer(const base::Clock& clock) : clock(clock) {}

    void init();
    /// Starts from zero, and gives that.
    std::int64_t begin();
    // These three give the time gathered so far.
    std::int64_t resume();
    std::int64_t pause();
    /// Also goes back to zero.
    std::int64_t end();

    /// The local wall clock, counted from its own 1970-01-01.
    std::int64_t GetTimeStamp() const;

private:
    const base::Clock& clock;
    std::int64_t start = 0;
    std::int64_t result = 0;
    bool running = false;
};

}  // namespace analytics
