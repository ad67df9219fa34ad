/*
 * Reads and waits on the steady clock in seconds, and sets each frame's deadline from the one
 * before.
 */
#include "engine/core/frame_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

}  // namespace

double FrameClock::Now() {
    return Seconds(Clock::now().time_since_epoch()).count();
}

void FrameClock::SleepUntil(double seconds) {
    std::this_thread::sleep_until(
        Clock::time_point(std::chrono::duration_cast<Clock::duration>(Seconds(seconds))));
}

double FramePacer::Next(double now, double interval) {
    if (!std::exchange(started, true)) {
        due = now;
    }
    // With 10.00 due and an interval of 0.02, a `now` of 10.01 gives 10.02, but 10.05 gives 10.05.
    due = std::max(due + interval, now);
    return due;
}

}  // namespace engine
