/*
 * Checks time formatting, offsets from UTC and sleeps that a stop can end, on the manual clock and
 * the system's. The manual clock moves when a test advances it, so a worker thread can be led
 * through its passes without real waiting.
 */
#include "base/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(Clock, FormatsLocalTimeOnBothClocks) {
    ManualClock clock({2024, 2, 29, 13, 5, 9, 7}, 8h);
    // 13:05:09 at an offset of eight hours is 05:05:09 UTC.
    EXPECT_EQ(clock.UnixMilliseconds(), 1709183109007);
    EXPECT_EQ(FormatTime(clock.LocalNow(), "yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 13:05:09.007");
    EXPECT_EQ(FormatTime(clock.LocalNow(), "yyyyMMddhhmmss"), "20240229010509");
    clock.Advance(11h);
    // Eleven hours later it is 00:05 on the day after the leap day; "hh" shows midnight as 12.
    EXPECT_EQ(FormatTime(clock.LocalNow(), "M/d HH hh"), "3/1 00 12");
}

TEST(Clock, TheSystemClockFollowsDaylightSaving) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(SystemClock().UtcOffset(WallTime(1704067200s)), 1h);  // January
    EXPECT_EQ(SystemClock().UtcOffset(WallTime(1719792000s)), 2h);  // July
    unsetenv("TZ");
    tzset();
}

TEST(Clock, AWorkerCanBeSteppedPassByPassAndStopped) {
    ManualClock clock;
    std::atomic<int> passes = 0;
    std::jthread worker([&](std::stop_token stop) {
        while (clock.SleepFor(10s, stop)) {
            ++passes;
        }
    });
    // Waits for the sleeper before advancing, so that the step is not missed, and again
    // afterwards, so that the pass has been counted when it is read.
    const auto passesAfter = [&](Duration duration) {
        clock.AwaitSleepers(1);
        clock.Advance(duration);
        clock.AwaitSleepers(1);
        return passes.load();
    };
    EXPECT_EQ(passesAfter(9s), 0);
    // Setting the local time must not wake a sleeper: after 9 s and this jump, one more second is
    // still needed to complete the 10 s.
    clock.SetLocalNow({2030});
    EXPECT_EQ(passesAfter(0s), 0);
    EXPECT_EQ(passesAfter(1s), 1);
    EXPECT_EQ(passesAfter(10s), 2);
}

TEST(Clock, AStopEndsARealSleep) {
    EXPECT_TRUE(SystemClock().SleepFor(1us, {}));
    // The thread's destructor requests the stop and joins, so the test would last an hour if the
    // stop were ignored.
    std::jthread worker(
        [](std::stop_token stop) { EXPECT_FALSE(SystemClock().SleepFor(1h, stop)); });
}

}  // namespace
}  // namespace base
