/*
 * Builds a tween out of others: each part gets a start time on the sequence's own clock and is
 * from then on driven by it. Pauses and calls are parts too, as tweens that move no value.
 */
#include "engine/animation/sequence.h"

#include "engine/animation/tween_run.h"

namespace engine {

Sequence::Sequence(Ref<Object> target) : Tween(target, 0, nullptr) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween part) {
    Insert(part, false);
    return *this;
}

Sequence Sequence::Join(Tween part) {
    Insert(part, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    return IsDone() ? *this : Append(Tween(run.lock()->target, seconds, nullptr));
}

Sequence Sequence::AppendCall(std::function<void()> call) {
    return IsDone() ? *this
                    : Append(Tween(run.lock()->target, 0, nullptr).OnComplete(std::move(call)));
}

void Sequence::Insert(Tween part, bool joinsLast) {
    if (IsDone() || part.IsDone()) {
        part.Kill();
        return;
    }
    const auto whole = run.lock();
    const auto added = part.run.lock();
    if (added == whole || added->whole || std::isinf(added->Length())) {
        throw std::invalid_argument("a sequence takes tweens that end and belong to no other");
    }
    const bool joins = joinsLast && !whole->parts.empty();
    // A 2 s part, a joined 3 s part and an appended one start at 0, 0 and 3. The length is read
    // here, so set delay and loops before adding a part.
    const float start = joins ? whole->parts.back().start : whole->duration;
    added->whole = whole.get();
    whole->parts.push_back({start, added});
    whole->duration = std::max<float>(whole->duration, start + added->Length());
}

}  // namespace engine
