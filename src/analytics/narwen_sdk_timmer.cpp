#include "analytics/narwen_sdk_timmer.h"

#include <utility>

namespace analytics {

void NarwenSDKTimmer::init() {
    start = 0;
    result = 0;
    running = false;
}

std::int64_t NarwenSDKTimmer::begin() {
    init();
    return resume();
}

std::int64_t NarwenSDKTimmer::resume() {
    pause();
    start = GetTimeStamp();
    running = true;
    return result;
}

std::int64_t NarwenSDKTimmer::pause() {
    if (std::exchange(running, false)) {
        result += GetTimeStamp() - std::exchange(start, 0);
    }
    return result;
}

std::int64_t NarwenSDKTimmer::end() {
    pause();
    return std::exchange(result, 0);
}

std::int64_t NarwenSDKTimmer::GetTimeStamp() const {
    return clock.LocalNow().time_since_epoch() / std::chrono::milliseconds(1);
}

}  // namespace analytics
