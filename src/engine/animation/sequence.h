#pragma once

#include "engine/animation/tween.h"

namespace engine {

/// Tweens, pauses and calls that play one after another as one tween. Each part takes its starting
/// value when its turn comes, and keeps its own ease, delay, loops and calls.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<Object> target);

    /// After all that the sequence holds so far.
    Sequence Append(Tween part);
    /// Together with what was appended last.
    Sequence Join(Tween part);
    Sequence AppendInterval(float seconds);
    Sequence AppendCall(std::function<void()> call);

private:
    void Insert(Tween part, bool joinsLast);
};

}  // namespace engine
