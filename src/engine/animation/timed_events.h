#pragma once

#include <vector>

#include "engine/scene/scene_event.h"

namespace engine {

/// Bindings at moments, and how far they have been called. In data: `{0.5: Goal.Appear, ...}`.
class TimedEvents {
public:
    void ReadFrom(const Data& data, const ReadContext& context);

    /// The moment of the last.
    float Length() const { return events.empty() ? 0 : events.back().time; }
    void Rewind();
    /// Calls the next event if it is due, and says so. One at a time, since an event may stop
    /// whatever plays it. With a `period` they come round again.
    bool CallNext(double time, float period = 0);

private:
    struct Entry {
        float time;
        SceneEvent event;
    };

    std::vector<Entry> events;
    size_t callCount = 0;
};

/// A number of seconds that is not negative.
float ReadSeconds(const Data& data);

}  // namespace engine
