#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds since the application began. They only move between frames.
class Time {
public:
    static constexpr float StepLength = 0.02f;

    /// Scaled time, which stands still while the game is paused. In a physics step, the step's.
    double Now() const { return inPhysicsStep ? stepTime : scaledTime; }
    /// The scaled length of this frame; in a physics step, StepLength.
    float Delta() const { return inPhysicsStep ? StepLength : scaledDelta; }
    double RealNow() const { return realTime; }
    float RealDelta() const { return realDelta; }

    float Scale() const { return scale; }
    /// Takes effect in the next frame; 0 pauses.
    void SetScale(float factor) { scale = factor; }

    int64_t FrameCount() const { return frameCount; }
    int64_t StepCount() const { return stepCount; }
    bool InPhysicsStep() const { return inPhysicsStep; }
    /// How far the frame lies past the last physics step, as a fraction of a step.
    float StepFraction() const;

private:
    friend class Application;

    void BeginFrame(double realSeconds);
    /// Begins a physics step, if one is due.
    bool BeginStep();
    void EndStep() { inPhysicsStep = false; }

    double realTime = 0;
    double scaledTime = 0;
    double stepTime = 0;
    float realDelta = 0;
    float scaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
    int64_t stepCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace engine
