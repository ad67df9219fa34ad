#include "engine/animation/tween_runner.h"

#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace engine {

void TweenRunner::ForEach(Ref<Object> target, void (*change)(TweenRun&)) {
    for (const auto& run : runs) {
        if (run->target == target && !run->whole) {
            change(*run);
        }
    }
}

void TweenRunner::KillAll() {
    for (const auto& run : runs) {
        run->ended = true;
    }
}

void TweenRunner::OnPhase(Phase phase) {
    if (phase == Phase::PhysicsTweens || phase == Phase::Tweens) {
        Advance(phase == Phase::PhysicsTweens);
    }
}

void TweenRunner::Advance(bool isPhysicsStep) {
    // A tween that has joined a sequence is owned and driven by that.
    std::erase_if(runs, [](const auto& run) { return run->whole || !run->IsAlive(); });

    const Time& time = The<Time>();
    // By index, since calls add tweens. Those begin with the next frame or step.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        TweenRun& run = *runs[i];
        const bool isDue = (run.pace == TweenRun::Pace::PhysicsSteps) == isPhysicsStep;
        if (!isDue || run.paused || run.whole || !run.IsAlive()) {
            continue;
        }
        const float delta = run.pace == TweenRun::Pace::RealTime ? time.RealDelta() : time.Delta();
        if (!Guarded(run.target.Get(), [&] { run.Advance(delta); })) {
            run.ended = true;
        }
    }
}

}  // namespace engine
