/*
 * Hands out weak handles to runs that the runner holds, and turns calls on a handle into changes
 * to the run's settings or flags. Nothing plays here: the runner advances the runs in its own
 * phases and reads what was set.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_runner.h"

namespace engine {

Tween::Tween(Ref<Object> target, float duration, std::function<Blend()> begin) {
    const auto added = std::make_shared<TweenRun>(*target, duration, std::move(begin));
    // The runner, or later a sequence, keeps the run alive; the handle only watches it, so its
    // lock fails once the run is dropped.
    The<TweenRunner>().Add(added);
    run = added;
}

template <typename Change>
Tween Tween::With(Change change) const {
    if (const auto locked = run.lock()) {
        change(*locked);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenRun& tween) { tween.easeCurve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    // With 0 as the first argument, std::max gives 0 for NaN as well.
    return With([&](TweenRun& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](TweenRun& tween) {
        // A count of 0 becomes 1; -1 becomes infinity, which makes a tween of some duration too
        // long for a sequence.
        tween.loops = count < 0 ? INFINITY : std::max(count, 1);
        tween.loopMode = mode;
    });
}

Tween Tween::InRealTime() const {
    return With([](TweenRun& tween) { tween.pace = TweenRun::Pace::RealTime; });
}

Tween Tween::OnPhysicsSteps() const {
    return With([](TweenRun& tween) { tween.pace = TweenRun::Pace::PhysicsSteps; });
}

Tween Tween::EndWith(Ref<Object> owner) const {
    return With([&](TweenRun& tween) { tween.owner = owner; });
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return With([&](TweenRun& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return With([&](TweenRun& tween) { tween.onComplete = std::move(call); });
}

Tween Tween::OnRewind(std::function<void()> call) const {
    return With([&](TweenRun& tween) { tween.onRewind = std::move(call); });
}

void Tween::Pause() const {
    With([](TweenRun& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    With([](TweenRun& tween) { tween.paused = false; });
}

void Tween::SmoothRewind() const {
    With([](TweenRun& tween) { tween.Rewind(); });
}

void Tween::Kill() const {
    // The run is only marked, not taken out of the runner here, so a call made while the runner
    // walks its runs can kill one of them.
    With([](TweenRun& tween) { tween.ended = true; });
}

bool Tween::IsDone() const {
    const auto locked = run.lock();
    return !locked || !locked->IsAlive();
}

bool Tween::IsPlaying() const {
    // IsDone has to come first: it rules out the null that lock gives for a dropped run.
    return !IsDone() && !run.lock()->paused;
}

void KillTweens(Ref<Object> target) {
    // Parts of a sequence are passed over; they end with the sequence, which is found by its own
    // target.
    The<TweenRunner>().ForEach(target, [](TweenRun& tween) { tween.ended = true; });
}

void PauseTweens(Ref<Object> target) {
    The<TweenRunner>().ForEach(target, [](TweenRun& tween) { tween.paused = true; });
}

void ResumeTweens(Ref<Object> target) {
    The<TweenRunner>().ForEach(target, [](TweenRun& tween) { tween.paused = false; });
}

void SmoothRewindTweens(Ref<Object> target) {
    The<TweenRunner>().ForEach(target, [](TweenRun& tween) { tween.Rewind(); });
}

void KillAllTweens() {
    The<TweenRunner>().KillAll();
}

}  // namespace engine
