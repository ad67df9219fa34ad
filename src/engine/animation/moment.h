#pragma once

namespace engine {

/// Whether `time` has come to `moment`. Sums of frame lengths miss round numbers by rounding,
/// which would otherwise make things a frame late.
constexpr bool HasReached(double time, double moment) {
    return time >= moment - 1e-5;
}

}  // namespace engine
