#pragma once

#include "engine/core/math.h"

namespace world {

/// The range mapping that cameras, grounds and water share.
struct MapTool {
    /// From the input range, narrowed at its ends by the two offsets, to the output range. What
    /// lies outside maps to the nearer end.
    static constexpr float Map(float inputValue, float inputMin, float inputMax, float outputMin,
                               float outputMax, float startOffset, float endOffset,
                               bool isReverse) {
        const float past = inputValue - startOffset - inputMin;
        const float span = inputMax - inputMin - startOffset - endOffset;
        const float share = span == 0 ? (past > 0 ? 1 : 0) : engine::Clamp01(past / span);
        return engine::Lerp(outputMin, outputMax, isReverse ? 1 - share : share);
    }
};

}  // namespace world
