/*
 * Reads the clips of a timeline track and leads each through Waiting, Playing and Over as time
 * goes on. Begin sets all clips back, DoNext makes at most one call to one behaviour and tells
 * whether it did, and End stops what still plays. A caller repeats DoNext with the same time until
 * it returns false to get everything that is due.
 */
#include "engine/animation/clip_track.h"

#include "engine/animation/moment.h"
#include "engine/animation/timed_events.h"

namespace engine {

void ClipTrack::ReadFrom(const Data& content, const ReadContext& context) {
    Data binding;
    for (const Data& entry : content.IsMap() ? content.Entries() : std::span<const Data>()) {
        if (entry.Key() == "Binding") {
            binding = entry;
        } else if (entry.Key() != "Clips") {
            entry.Fail("a track has only Binding and Clips");
        }
    }
    // Content that is a bare list has nowhere to give a binding, so it fails here for a track that
    // needs one.
    if (NeedsBinding() && binding.IsNull()) {
        content.Fail("this track needs a Binding");
    }
    for (const Data& clip : (content.IsMap() ? content.At("Clips") : content).OneOrMany()) {
        AddClip(clip, binding, context);
    }
    // Stable, so that clips with the same start keep their order in the data. DoNext serves them
    // in this order.
    std::ranges::stable_sort(clips, {}, &PlacedClip::start);
}

float ClipTrack::Length() const {
    float length = 0;
    for (const PlacedClip& clip : clips) {
        length = std::max(length, clip.start + clip.length);
    }
    return length;
}

void ClipTrack::Begin() {
    for (PlacedClip& clip : clips) {
        clip.stage = Stage::Waiting;
        clip.shownTime = -1;
        clip.behavior->OnTimelineBegin();
    }
}

bool ClipTrack::DoNext(double time) {
    // Stops at the first clip that had something to do and begins again from the front next time.
    // So an earlier clip makes all its calls for this time before a later one makes its own.
    return std::ranges::any_of(clips, [time](PlacedClip& clip) { return Advance(clip, time); });
}

void ClipTrack::End() {
    for (PlacedClip& clip : clips) {
        // A clip that was still waiting becomes Over without a call, as it was never played.
        if (std::exchange(clip.stage, Stage::Over) == Stage::Playing) {
            clip.behavior->OnStop();
        }
    }
}

void ClipTrack::AddClip(const Data& data, const Data& binding, const ReadContext& context) {
    std::vector<Data> fields;
    std::ranges::copy_if(data.Entries(), std::back_inserter(fields), [](const Data& entry) {
        return entry.Key() != "Start" && entry.Key() != "Length";
    });
    Clip clip = ReadClip(fields, binding, context);
    const Data* start = data.Find("Start");
    const Data* length = data.Find("Length");
    // A Length in the data wins over the one that ReadClip gave.
    clips.push_back({std::move(clip.behavior), start ? ReadSeconds(*start) : 0,
                     length ? ReadSeconds(*length) : clip.length});
}

// Each stage is left before its call is made, so that a call which throws is not made again.
bool ClipTrack::Advance(PlacedClip& clip, double time) {
    // A clip with start 2 and length 0, asked repeatedly at time 2, gets OnPlay, OnFrame(0) and
    // OnStop in three calls; the fourth returns false.
    if (clip.stage == Stage::Over || !HasReached(time, clip.start)) {
        return false;
    }
    const bool isAtEnd = HasReached(time, clip.start + clip.length);
    if (clip.stage == Stage::Waiting) {
        clip.stage = Stage::Playing;
        clip.behavior->OnPlay();
    } else if (std::exchange(clip.shownTime, time) != time) {
        // The time is noted first, so the next call with the same time goes on to the stop. The
        // last frame gets exactly the length even if time leapt past it: with start 1 and length
        // 2, time 3.4 gives 2.
        clip.behavior->OnFrame(isAtEnd ? clip.length : std::max(0.0, time - clip.start));
    } else if (isAtEnd) {
        clip.stage = Stage::Over;
        clip.behavior->OnStop();
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
