#pragma once

#include "engine/core/services.h"
#include "engine/core/time.h"

namespace passport {

/// Beats the seconds of a window's countdown, also while the game is paused.
class SecondTicker {
public:
    /// Call it once a frame: true when another second is full.
    bool Tick() {
        seconds += engine::The<engine::Time>().RealDelta();
        if (seconds < 1) {
            return false;
        }
        Reset();
        return true;
    }

    void Reset() { seconds = 0; }

private:
    float seconds = 0;
};

}  // namespace passport
