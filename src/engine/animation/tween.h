#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"

namespace engine {

class Curve;
struct TweenRun;

enum class LoopMode { Restart, Yoyo };

/// A handle to a value's change over time; see tweens.h for the ways to start one. The tween runs
/// whether or not the handle is kept and its target's node is active, and dies with its target.
/// On a tween that has ended, or on an empty handle, every operation does nothing.
class Tween {
public:
    /// Moves a value to a part of its way, which an ease may take beyond 0 to 1.
    using Blend = std::function<void(float)>;
    static constexpr int Forever = -1;

    Tween() = default;
    /// `begin` is called when the delay is over, to look at the starting value. Throws when the
    /// target is absent.
    Tween(Ref<Object> target, float duration, std::function<Blend()> begin);

    /// Ease::OutQuad unless set.
    Tween SetEase(Ease ease) const;
    /// A curve from the part of the time to the part of the way.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or Forever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Goes on while the game is paused.
    Tween InRealTime() const;
    Tween OnPhysicsSteps() const;
    /// Dies with `owner` too. Needed when a call below captures a `this` that the target may
    /// outlive.
    Tween EndWith(Ref<Object> owner) const;

    /// Each of these replaces the call given before.
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    Tween OnRewind(std::function<void()> call) const;

    void Pause() const;
    void Resume() const;
    /// Plays backwards to the start, also when paused; then calls OnRewind and ends.
    void SmoothRewind() const;
    /// Ends it where it stands, with no call.
    void Kill() const;

    /// Completed, rewound or killed. A routine waits for it with `co_await Done(tween)`.
    bool IsDone() const;
    /// Neither done nor paused.
    bool IsPlaying() const;

private:
    friend class Sequence;

    template <typename Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenRun> run;
};

void KillTweens(Ref<Object> target);
void PauseTweens(Ref<Object> target);
void ResumeTweens(Ref<Object> target);
void SmoothRewindTweens(Ref<Object> target);
void KillAllTweens();

}  // namespace engine
