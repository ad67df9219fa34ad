#pragma once

#include <deque>
#include <string>

#include "engine/core/application.h"

namespace replay {

/// How the player spent a frame.
struct PlayedFrame {
    /// Neither left nor right was held.
    bool waiting = true;
    /// One was, and the figure stood on the ground without moving sideways.
    bool stuck = false;
    /// 0 while left was the only control held, 1 while right was, else -1.
    int loneDirection = -1;
    bool onGround = false;
};

/// What the frames of a run cost, how many of them the player spent waiting: with neither left
/// nor right held, or pushing, held against something that does not give way; and the longest
/// plain walk, in which one direction alone was held from the ground on and nothing stopped it.
class FrameStats {
public:
    /// A shorter run of stuck frames is a tap or a brush against an edge.
    static constexpr int FewestPushingFrames = 7;

    void Add(const engine::FrameCost& cost, const PlayedFrame& played);

    /// "frames=N sim_p50_us=N ... waiting_frames=N pushing_frames=N walk_frames=N walk_from=N",
    /// the last two being the longest plain walk and the frame that it began in.
    std::string Summary() const;

private:
    /// A frame's cost in seconds, kept small: the whole game is some 75 000 frames, and what the
    /// driver keeps for itself is counted in the memory that it measures the game by.
    struct Cost {
        float simulation = 0;
        float simulationCpu = 0;
        float draw = 0;
        float sceneLoad = 0;
    };

    void CountWalk(const PlayedFrame& played);
    /// The seconds of `part` that `percent` of the frames do not exceed.
    double Percentile(float Cost::*part, double percent) const;

    /// It grows without moving what it holds, which would for a moment hold it twice.
    std::deque<Cost> costs;
    size_t waitingFrames = 0;
    size_t pushingFrames = 0;
    int stuckRun = 0;
    /// The plain walk under way: its frames so far, its direction, its first frame.
    size_t walkRun = 0;
    int walkDirection = -1;
    size_t walkFrom = 0;
    size_t longestWalk = 0;
    size_t longestWalkFrom = 0;
};

}  // namespace replay
