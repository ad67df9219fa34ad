#pragma once

#include <time.h>

#include <chrono>
#include <utility>

namespace engine {

/// The processor time that the calling thread has used: what a piece of work costs, however
/// busy the rest of the machine is.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

/// Measures time on `Clock`, for pacing frames and reporting their cost. Game logic uses Time.
template <class Clock>
class BasicStopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

    /// The seconds so far; the count starts again.
    double Lap() {
        const typename Clock::time_point previous = std::exchange(start, Clock::now());
        return std::chrono::duration<double>(start - previous).count();
    }

private:
    typename Clock::time_point start = Clock::now();
};

/// Wall time.
using Stopwatch = BasicStopwatch<std::chrono::steady_clock>;
/// The calling thread's processor time.
using CpuStopwatch = BasicStopwatch<ThreadCpuClock>;

}  // namespace engine
