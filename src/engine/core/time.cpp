#include "engine/core/time.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// After a hitch the world slows down for a moment, rather than pile up steps it cannot catch up on.
constexpr double LongestSimulatedFrame = 0.1;
constexpr double ExactStepLength = 0.02;
// Sums of sixtieths miss the multiples of a step by rounding.
constexpr double Tolerance = 1e-7;

}  // namespace

float Time::StepFraction() const {
    return Clamp01((scaledTime - stepTime) / ExactStepLength);
}

void Time::BeginFrame(double realSeconds) {
    const double scaledSeconds = std::min(realSeconds, LongestSimulatedFrame) * scale;
    ++frameCount;
    realTime += realSeconds;
    realDelta = realSeconds;
    scaledTime += scaledSeconds;
    scaledDelta = scaledSeconds;
}

bool Time::BeginStep() {
    const double next = (stepCount + 1) * ExactStepLength;
    if (next > scaledTime + Tolerance) {
        return false;
    }
    ++stepCount;
    stepTime = next;
    inPhysicsStep = true;
    return true;
}

}  // namespace engine
