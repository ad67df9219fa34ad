/*
 * Keeps events sorted by time and a count of the calls made, from which CallNext works out the
 * next event and its lap.
 */
#include "engine/animation/timed_events.h"

#include "engine/animation/moment.h"
#include "engine/scene/value.h"

namespace engine {

void TimedEvents::ReadFrom(const Data& data, const ReadContext& context) {
    events.clear();
    for (const Data& entry : data.Entries()) {
        events.push_back(
            {ReadSeconds(entry.ParseHere(entry.Key())), Read<SceneEvent>(entry, context)});
    }
    std::ranges::stable_sort(events, {}, &Entry::time);
}

void TimedEvents::Rewind() {
    callCount = 0;
}

bool TimedEvents::CallNext(double time, float period) {
    if (events.empty() || (period <= 0 && callCount >= events.size())) {
        return false;
    }
    // With events at 0.5 and 1 and a period of 2, the fourth call (callCount 3) is index 1 in lap
    // 1, due at 3.
    const Entry& next = events[callCount % events.size()];
    const double lap = callCount / events.size();
    if (!HasReached(time, lap * period + next.time)) {
        return false;
    }
    // Counted first, so that an event which rewinds the list is not counted on top.
    ++callCount;
    next.event.Invoke();
    return true;
}

float ReadSeconds(const Data& data) {
    if (data.Number() < 0) {
        data.Fail("a time cannot be negative");
    }
    return data.Number();
}

}  // namespace engine
