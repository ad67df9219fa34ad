#pragma once

#include <string>
#include <vector>

#include "engine/core/application.h"

namespace replay {

/// What the frames of a run cost, and how many of them the player spent waiting.
class FrameStats {
public:
    /// `waiting`: neither left nor right was held.
    void Add(const engine::FrameCost& cost, bool waiting) {
        costs.push_back(cost);
        waitingFrames += waiting ? 1 : 0;
    }

    /// The seconds of `part` that `percent` of the frames do not exceed.
    double Percentile(double engine::FrameCost::*part, double percent) const;
    /// "frames=N sim_p50_us=N ... waiting_frames=N".
    std::string Summary() const;

private:
    std::vector<engine::FrameCost> costs;
    size_t waitingFrames = 0;
};

}  // namespace replay
