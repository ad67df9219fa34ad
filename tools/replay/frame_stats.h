#pragma once

#include <string>
#include <vector>

#include "engine/core/application.h"

namespace replay {

/// What the frames of a run cost, and how many of them the player spent waiting: with neither
/// left nor right held, or pushing, held against something that does not give way.
class FrameStats {
public:
    /// A shorter run of stuck frames is a tap or a brush against an edge.
    static constexpr int FewestPushingFrames = 7;

    /// `waiting`: neither left nor right was held. `stuck`: one was, and the figure stood on the
    /// ground without moving sideways.
    void Add(const engine::FrameCost& cost, bool waiting, bool stuck = false);

    /// The seconds of `part` that `percent` of the frames do not exceed.
    double Percentile(double engine::FrameCost::*part, double percent) const;
    /// "frames=N sim_p50_us=N ... waiting_frames=N pushing_frames=N".
    std::string Summary() const;

private:
    std::vector<engine::FrameCost> costs;
    size_t waitingFrames = 0;
    size_t pushingFrames = 0;
    int stuckRun = 0;
};

}  // namespace replay
