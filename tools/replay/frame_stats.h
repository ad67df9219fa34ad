#pragma once

#include <string>
#include <vector>

#include "engine/core/application.h"

namespace replay {

/// What the frames of a run cost.
class FrameStats {
public:
    void Add(const engine::FrameCost& cost) { costs.push_back(cost); }

    /// The seconds of `part` that `percent` of the frames do not exceed.
    double Percentile(double engine::FrameCost::*part, double percent) const;
    /// "frames=N sim_p50_us=N ...".
    std::string Summary() const;

private:
    std::vector<engine::FrameCost> costs;
};

}  // namespace replay
