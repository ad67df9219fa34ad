#pragma once

#include <chrono>
#include <utility>

namespace engine {

/// Measures wall time, for pacing frames and reporting their cost. Game logic uses Time.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

    /// The seconds so far; the count starts again.
    double Lap() {
        const Clock::time_point previous = std::exchange(start, Clock::now());
        return std::chrono::duration<double>(start - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

}  // namespace engine
