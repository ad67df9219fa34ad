#include "replay/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace replay {

using engine::FrameCost;

void FrameStats::Add(const FrameCost& cost, const PlayedFrame& played) {
    costs.push_back({static_cast<float>(cost.simulation), static_cast<float>(cost.simulationCpu),
                     static_cast<float>(cost.draw), static_cast<float>(cost.sceneLoad)});
    waitingFrames += played.waiting ? 1 : 0;
    stuckRun = played.stuck ? stuckRun + 1 : 0;
    CountWalk(played);
    // The run's first frames count once it is long enough to be a push.
    if (stuckRun == FewestPushingFrames) {
        pushingFrames += FewestPushingFrames;
    } else if (stuckRun > FewestPushingFrames) {
        ++pushingFrames;
    }
}

void FrameStats::CountWalk(const PlayedFrame& played) {
    // A walk begins on the ground, and goes on over an edge that it walks off: a jump, another
    // control, a turn or a push ends it. A frame without a step of the physics stands still
    // now and then, and the last few frames before a push counts are left in the walk.
    const bool goesOn = walkRun > 0 && played.loneDirection == walkDirection;
    const bool pushing = stuckRun >= FewestPushingFrames;
    if (played.loneDirection < 0 || pushing || (!goesOn && !played.onGround)) {
        walkRun = 0;
        return;
    }
    if (!goesOn) {
        walkRun = 0;
        walkDirection = played.loneDirection;
        walkFrom = costs.size() - 1;
    }
    if (++walkRun > longestWalk) {
        longestWalk = walkRun;
        longestWalkFrom = walkFrom;
    }
}

double FrameStats::Percentile(float Cost::*part, double percent) const {
    if (costs.empty()) {
        return 0;
    }
    std::vector<float> sorted;
    sorted.reserve(costs.size());
    for (const Cost& cost : costs) {
        sorted.push_back(cost.*part);
    }
    const auto nth = sorted.begin() + static_cast<size_t>((sorted.size() - 1) * percent / 100);
    std::ranges::nth_element(sorted, nth);
    return *nth;
}

std::string FrameStats::Summary() const {
    return fmt::format(
        "frames={} sim_p50_us={:.0f} sim_p99_us={:.0f} sim_cpu_p99_us={:.0f} draw_p50_us={:.0f} "
        "draw_p99_us={:.0f} load_max_ms={:.0f} waiting_frames={} pushing_frames={} walk_frames={} "
        "walk_from={}",
        costs.size(), Percentile(&Cost::simulation, 50) * 1e6,
        Percentile(&Cost::simulation, 99) * 1e6, Percentile(&Cost::simulationCpu, 99) * 1e6,
        Percentile(&Cost::draw, 50) * 1e6, Percentile(&Cost::draw, 99) * 1e6,
        Percentile(&Cost::sceneLoad, 100) * 1e3, waitingFrames, pushingFrames, longestWalk,
        longestWalkFrom);
}

}  // namespace replay
