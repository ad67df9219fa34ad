#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstdint>

#include "analytics/log.h"

namespace analytics {

/// Counts what a full queue drops, and logs only where the loss begins and where it ends.
class LossCount {
public:
    /// The first line is filled with the queue's length, the second with the count of drops.
    LossCount(std::string_view fullLine, std::string_view recoveredLine)
        : fullLine(fullLine), recoveredLine(recoveredLine) {}

    void Dropped(std::int64_t queueLength) {
        if (lostCount++ == 0) {
            Log::Error(fmt::format(fmt::runtime(fullLine), queueLength));
        }
    }

    void Accepted() {
        if (const std::int64_t lost = lostCount.exchange(0); lost > 0) {
            Log::Error(fmt::format(fmt::runtime(recoveredLine), lost));
        }
    }

private:
    std::string_view fullLine;
    std::string_view recoveredLine;
    std::atomic<std::int64_t> lostCount = 0;
};

}  // namespace analytics
