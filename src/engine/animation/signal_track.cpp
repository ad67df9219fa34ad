/*
 * Lets a timeline invoke bindings: Begin rewinds the list and DoNext invokes at most one due
 * event. No period is passed, so each is called at most once per run.
 */
#include "engine/animation/timed_events.h"
#include "engine/animation/timeline_track.h"

namespace engine {
namespace {

/// Calls bindings at moments.
class SignalTrack final : public TimelineTrack {
public:
    void ReadFrom(const Data& content, const ReadContext& context) override {
        signals.ReadFrom(content, context);
    }
    float Length() const override { return signals.Length(); }
    void Begin() override { signals.Rewind(); }
    bool DoNext(double time) override { return signals.CallNext(time); }

private:
    TimedEvents signals;
};

REGISTER_TRACK(SignalTrack);

}  // namespace
}  // namespace engine
