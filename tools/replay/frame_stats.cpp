#include "replay/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>

namespace replay {

using engine::FrameCost;

void FrameStats::Add(const FrameCost& cost, bool waiting, bool stuck) {
    costs.push_back(cost);
    waitingFrames += waiting ? 1 : 0;
    stuckRun = stuck ? stuckRun + 1 : 0;
    // The run's first frames count once it is long enough to be a push.
    if (stuckRun == FewestPushingFrames) {
        pushingFrames += FewestPushingFrames;
    } else if (stuckRun > FewestPushingFrames) {
        ++pushingFrames;
    }
}

double FrameStats::Percentile(double FrameCost::*part, double percent) const {
    if (costs.empty()) {
        return 0;
    }
    std::vector<FrameCost> sorted = costs;
    const auto nth = sorted.begin() + static_cast<size_t>((sorted.size() - 1) * percent / 100);
    std::ranges::nth_element(sorted, nth, {}, part);
    return (*nth).*part;
}

std::string FrameStats::Summary() const {
    return fmt::format(
        "frames={} sim_p50_us={:.0f} sim_p99_us={:.0f} sim_cpu_p99_us={:.0f} draw_p50_us={:.0f} "
        "draw_p99_us={:.0f} load_max_ms={:.0f} waiting_frames={} pushing_frames={}",
        costs.size(), Percentile(&FrameCost::simulation, 50) * 1e6,
        Percentile(&FrameCost::simulation, 99) * 1e6,
        Percentile(&FrameCost::simulationCpu, 99) * 1e6, Percentile(&FrameCost::draw, 50) * 1e6,
        Percentile(&FrameCost::draw, 99) * 1e6, Percentile(&FrameCost::sceneLoad, 100) * 1e3,
        waitingFrames, pushingFrames);
}

}  // namespace replay
