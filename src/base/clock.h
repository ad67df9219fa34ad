#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>

namespace base {

using Duration = std::chrono::microseconds;
/// A moment, counted from 1970-01-01 UTC.
using WallTime = std::chrono::sys_time<Duration>;
/// What a calendar and a clock on the user's wall show.
using LocalTime = std::chrono::local_time<Duration>;

/// A local time taken apart. Months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static DateTime From(LocalTime time);
    LocalTime ToLocalTime() const;
    bool operator==(const DateTime&) const = default;
};

/// Fills in a pattern such as "yyyy-MM-dd HH:mm:ss.fff". A run of one of the letters y, M, d, H,
/// h (the hour from 1 to 12), m, s or f (milliseconds) stands for that number, filled with zeros
/// to the run's length. Everything else is copied.
std::string FormatTime(LocalTime time, std::string_view pattern);

/// The source of all time outside the game's own frames. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment. It never jumps, so use it to measure.
    virtual Duration Monotonic() const = 0;
    virtual WallTime Now() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(WallTime time) const = 0;
    /// Blocks a worker thread. Returns false, at once, when a stop is or gets requested.
    virtual bool SleepFor(Duration duration, std::stop_token stop) const = 0;

    LocalTime ToLocal(WallTime time) const;
    LocalTime LocalNow() const { return ToLocal(Now()); }
    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;
};

/// The machine's own time and time zone.
class SystemClock final : public Clock {
public:
    Duration Monotonic() const override;
    WallTime Now() const override;
    std::chrono::seconds UtcOffset(WallTime time) const override;
    bool SleepFor(Duration duration, std::stop_token stop) const override;
};

/// A clock that moves only when it is told to, for tests and replays. To let a worker make
/// exactly one more pass: `AwaitSleepers(1); Advance(interval); AwaitSleepers(1);`.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const DateTime& localNow = {2024, 6, 1, 12},
                         std::chrono::seconds utcOffset = {});

    Duration Monotonic() const override;
    WallTime Now() const override;
    std::chrono::seconds UtcOffset(WallTime time) const override;
    bool SleepFor(Duration duration, std::stop_token stop) const override;

    /// Lets time pass, and wakes the sleepers whose time has come.
    void Advance(Duration duration);
    /// Sets the wall clock as a user would; monotonic time and sleepers do not notice.
    void SetLocalNow(const DateTime& localNow);
    void SetNow(WallTime time);
    void SetUtcOffset(std::chrono::seconds offset);
    /// Blocks until at least `count` threads are in a sleep that has yet to end.
    void AwaitSleepers(int count) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable_any changed;
    mutable std::multiset<Duration> wakeTimes;
    Duration monotonic{};
    WallTime now;
    std::chrono::seconds utcOffset;
};

}  // namespace base
