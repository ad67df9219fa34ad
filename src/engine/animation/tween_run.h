#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/curve.h"

namespace engine {

/// The settings and progress behind a Tween. A sequence is one that has parts and no value.
struct TweenRun {
    enum class Pace { ScaledTime, RealTime, PhysicsSteps };

    struct Part {
        float start;
        std::shared_ptr<TweenRun> run;
    };

    TweenRun(Object& target, float duration, std::function<Tween::Blend()> begin);

    bool IsAlive() const { return !ended && target && owner && (!whole || whole->IsAlive()); }
    /// With the delay and all loops.
    double Length() const;
    void Advance(float seconds);
    void Rewind();

    Ref<Object> target;
    Ref<Object> owner;
    float duration;
    float delay = 0;
    double loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    Curve easeCurve;
    Pace pace = Pace::ScaledTime;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onRewind;
    bool paused = false;
    bool ended = false;

    std::vector<Part> parts;
    /// The sequence that owns and drives this tween, if any.
    const TweenRun* whole = nullptr;

private:
    void Seek(double time);
    void ShowLoop(double loop, float progress);
    void SeekParts(double time);
    void SeekAsPart(double time);
    void Call(std::function<void()> call) const;

    std::function<Tween::Blend()> begin;
    Tween::Blend blend;
    /// Seconds from the start of the delay.
    double position = 0;
    double shownLoop = 0;
    double timeOfParts = 0;
    bool rewinding = false;

    /// Where the sequence last stood in relation to this part.
    enum class Stage { Before, Within, After } stage = Stage::Before;
};

}  // namespace engine
