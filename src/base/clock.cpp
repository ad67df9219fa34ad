/*
 * Splits local times into calendar fields and back, writes them by pattern, and supplies two
 * clocks behind one interface. Clock builds local and Unix time on Now and UtcOffset, which
 * SystemClock takes from the machine and ManualClock from its own fields. In ManualClock one mutex
 * guards those fields, and one condition variable serves both sides: sleepers wait on it for
 * Advance, and AwaitSleepers waits on it for sleepers.
 */
#include "base/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <optional>

namespace base {
namespace {

namespace chrono = std::chrono;

// No number means that the letter is not a field and FormatTime copies it.
std::optional<int> NumberFor(char letter, const DateTime& time) {
    switch (letter) {
        case 'y':
            return time.year;
        case 'M':
            return time.month;
        case 'd':
            return time.day;
        case 'H':
            return time.hour;
        case 'h':
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            return (time.hour + 11) % 12 + 1;
        case 'm':
            return time.minute;
        case 's':
            return time.second;
        case 'f':
            return time.millisecond;
        default:
            return std::nullopt;
    }
}

}  // namespace

DateTime DateTime::From(LocalTime time) {
    // Rounds down even before 1970, so the time since midnight is never negative.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(chrono::floor<chrono::milliseconds>(time - midnight));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecond = static_cast<int>(clock.subseconds().count())};
}

LocalTime DateTime::ToLocalTime() const {
    return chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) +
           chrono::minutes(minute) + chrono::seconds(second) + chrono::milliseconds(millisecond);
}

std::string FormatTime(LocalTime time, std::string_view pattern) {
    const DateTime parts = DateTime::From(time);
    std::string text;
    text.reserve(pattern.size());
    while (!pattern.empty()) {
        // At the pattern's end the search finds nothing and gives npos, which the size caps.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (const std::optional<int> number = NumberFor(pattern[0], parts)) {
            const fmt::format_int digits(*number);
            // A run sets the least width: 7 under "fff" gives "007", while 2024 under "yy" stays
            // "2024".
            text.append(run - std::min(run, digits.size()), '0');
            text.append(digits.data(), digits.size());
        } else {
            text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

LocalTime Clock::ToLocal(WallTime time) const {
    return LocalTime(time.time_since_epoch() + UtcOffset(time));
}

std::int64_t Clock::UnixSeconds() const {
    return chrono::floor<chrono::seconds>(Now().time_since_epoch()).count();
}

std::int64_t Clock::UnixMilliseconds() const {
    return chrono::floor<chrono::milliseconds>(Now().time_since_epoch()).count();
}

Duration SystemClock::Monotonic() const {
    return chrono::floor<Duration>(chrono::steady_clock::now().time_since_epoch());
}

WallTime SystemClock::Now() const {
    return chrono::floor<Duration>(chrono::system_clock::now());
}

chrono::seconds SystemClock::UtcOffset(WallTime time) const {
    // The offset is looked up for the given moment, so it follows daylight saving time.
    const std::time_t seconds = chrono::floor<chrono::seconds>(time.time_since_epoch()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return chrono::seconds(local.tm_gmtoff);
}

bool SystemClock::SleepFor(Duration duration, std::stop_token stop) const {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The condition is always false, so a spurious wake-up goes back to sleep; only the time
    // running out or a stop ends the wait.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

ManualClock::ManualClock(const DateTime& localNow, chrono::seconds utcOffset)
    : utcOffset(utcOffset) {
    // Subtracts utcOffset, which must be set by now.
    SetLocalNow(localNow);
}

Duration ManualClock::Monotonic() const {
    const std::lock_guard lock(mutex);
    return monotonic;
}

WallTime ManualClock::Now() const {
    const std::lock_guard lock(mutex);
    return now;
}

chrono::seconds ManualClock::UtcOffset(WallTime) const {
    const std::lock_guard lock(mutex);
    return utcOffset;
}

bool ManualClock::SleepFor(Duration duration, std::stop_token stop) const {
    std::unique_lock lock(mutex);
    // A multiset lets sleepers share a wake time, and its iterators stay valid while others come
    // and go.
    const auto wakeTime = wakeTimes.insert(monotonic + duration);
    // Tells AwaitSleepers that one more thread is asleep.
    changed.notify_all();
    changed.wait(lock, stop, [&] { return monotonic >= *wakeTime; });
    wakeTimes.erase(wakeTime);
    return !stop.stop_requested();
}

void ManualClock::Advance(Duration duration) {
    const std::lock_guard lock(mutex);
    monotonic += duration;
    now += duration;
    // The set is sorted, so its first entry tells whether anyone is due.
    if (!wakeTimes.empty() && *wakeTimes.begin() <= monotonic) {
        changed.notify_all();
    }
}

void ManualClock::SetLocalNow(const DateTime& localNow) {
    const std::lock_guard lock(mutex);
    // Noon with an offset of two hours is stored as 10:00 UTC.
    now = WallTime(localNow.ToLocalTime().time_since_epoch() - utcOffset);
}

void ManualClock::SetNow(WallTime time) {
    const std::lock_guard lock(mutex);
    now = time;
}

void ManualClock::SetUtcOffset(chrono::seconds offset) {
    const std::lock_guard lock(mutex);
    // The moment in UTC stays, so the local time shifts.
    utcOffset = offset;
}

void ManualClock::AwaitSleepers(int count) const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
        // A sleeper that is due keeps its entry until its thread gets to run. After an Advance to
        // 10, upper_bound(10) skips an entry of 10, so a worker counts again only once it has gone
        // back to sleep.
        return std::distance(wakeTimes.upper_bound(monotonic), wakeTimes.end()) >= count;
    });
}

}  // namespace base
