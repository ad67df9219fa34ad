#pragma once

#include <deque>
#include <optional>

#include "engine/core/random.h"
#include "engine/input/simulated_input.h"

namespace replay {

/// Presses the game's controls by name, on the keyboard or on a gamepad, exactly or as unevenly
/// as a person would.
class Hands {
public:
    /// With a seed, every press and release comes up to two frames late.
    explicit Hands(std::optional<uint32_t> jitterSeed);

    /// `name` is one of: left right up down jump operate submit cancel.
    void Set(std::string_view name, bool down);
    void UseGamepad(bool use);
    /// Frames that this player lets pass before beginning.
    int Hesitation();
    /// Sends what is due. Call it before every frame.
    void BeforeFrame();
    /// Neither left nor right is down, as far as the game has been told.
    bool IsWaiting() const { return !held[Left] && !held[Right]; }
    /// 0 while left is the only control down, 1 while right is, else -1.
    int LoneDirection() const;

private:
    struct Move {
        engine::Control control;
        bool down;
        int64_t frame;
        /// Its place among the named controls.
        size_t named;
    };

    static constexpr size_t Left = 0, Right = 1, NamedCount = 8;

    engine::Control Find(std::string_view name) const;
    int Lateness(int most);

    std::optional<engine::Random> jitter;
    std::optional<engine::SimulatedGamepad> gamepad;
    std::deque<Move> moves;
    int64_t frame = 0;
    /// By the named controls' order, which begins with left and right.
    bool held[NamedCount] = {};
};

}  // namespace replay
