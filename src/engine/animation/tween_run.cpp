#include "engine/animation/tween_run.h"

#include "engine/animation/moment.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace engine {

TweenRun::TweenRun(Object& target, float duration, std::function<Tween::Blend()> begin)
    : target(target),
      owner(target),
      duration(std::max(0.0f, duration)),  // also for NaN
      begin(std::move(begin)) {}

double TweenRun::Length() const {
    return delay + (duration > 0 ? duration * loops : 0);
}

void TweenRun::Advance(float seconds) {
    const double time = position + (rewinding ? -seconds : seconds);
    if (!(rewinding ? HasReached(delay, time) : HasReached(time, Length()))) {
        if (seconds > 0) {
            Seek(time);
        }
        return;
    }

    const bool wasRewinding = rewinding;
    if (!rewinding || position > delay) {
        Seek(rewinding ? delay : Length());
    }
    // The last update call may have ended, paused or turned the tween.
    if (IsAlive() && !paused && rewinding == wasRewinding) {
        ended = true;
        Call(rewinding ? onRewind : onComplete);
    }
}

void TweenRun::Rewind() {
    paused = false;
    if (!std::exchange(rewinding, true) && shownLoop > 0) {
        // Whole loops are skipped, but a yoyo on its way back has to retrace both ways.
        const double kept = loopMode == LoopMode::Yoyo ? std::fmod(shownLoop, 2) : 0;
        position -= (shownLoop - kept) * duration;
        shownLoop = kept;
    }
}

void TweenRun::Seek(double time) {
    position = time;
    if (!HasReached(time, delay)) {
        return;
    }
    if (duration == 0) {
        ShowLoop(0, 1);
    } else if (HasReached(time, Length())) {
        ShowLoop(loops - 1, 1);
    } else {
        const double played = std::max(0.0, time - delay) / duration;
        ShowLoop(std::floor(played), played - std::floor(played));
    }
    if (IsAlive()) {
        Call(onUpdate);
    }
}

void TweenRun::ShowLoop(double loop, float progress) {
    const auto isReturn = [&](double index) {
        return loopMode == LoopMode::Yoyo && std::fmod(index, 2) == 1;
    };
    if (loop > shownLoop) {
        // A sequence finishes the loop that it was in, so that no part misses its end.
        SeekParts(isReturn(shownLoop) ? 0 : duration);
        if (!isReturn(loop)) {
            SeekParts(-1);
        }
    }
    shownLoop = loop;

    const float t = isReturn(loop) ? 1 - progress : progress;
    const float way = easeCurve.IsEmpty() ? Eased(ease, t) : easeCurve.Evaluate(t);
    SeekParts(way * duration);
    if (begin) {
        blend = std::exchange(begin, nullptr)();
    }
    if (blend) {
        blend(way);
    }
}

void TweenRun::SeekParts(double time) {
    // Backwards, the earlier parts must have the last word on a value that several move.
    const bool isBackwards = time < std::exchange(timeOfParts, time);
    const size_t count = parts.size();
    for (size_t i = 0; i < count; ++i) {
        const Part& part = parts[isBackwards ? count - 1 - i : i];
        if (part.run->IsAlive()) {
            part.run->SeekAsPart(time - part.start);
        }
    }
}

void TweenRun::SeekAsPart(double time) {
    const Stage next = !HasReached(time, delay)     ? Stage::Before
                       : HasReached(time, Length()) ? Stage::After
                                                    : Stage::Within;
    if (std::exchange(stage, next) == next && next != Stage::Within) {
        return;
    }
    Seek(std::clamp<double>(time, delay, Length()));
    if (next == Stage::After && IsAlive()) {
        Call(onComplete);
    }
}

// By value, since a call may replace itself.
void TweenRun::Call(std::function<void()> call) const {
    if (call) {
        Guarded(target.Get(), call);
    }
}

}  // namespace engine
