/*
 * Plays tracks along one clock. Play only sets the status; the next Animate tells the tracks to
 * begin, and later ones add the frame's time and let each track do all that is due. Stop, which
 * reaching the end also goes through, tells begun tracks to end. Events on a track may call back
 * into the director, so its state is set before tracks are told anything, and checked again before
 * each step.
 */
#include "engine/animation/timeline_director.h"

#include "engine/animation/moment.h"
#include "engine/animation/timeline_track.h"
#include "engine/core/time.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(TimelineDirector);

void TimelineDirector::Describe(TypeInfo<TimelineDirector>& type) {
    type.Setter("Tracks", &TimelineDirector::SetTracks);
    type.Field("Length", &TimelineDirector::writtenLength);
    type.Field("PlayOnStart", &TimelineDirector::PlayOnStart);
    type.Field("Loop", &TimelineDirector::Loop);
    type.Field("RealTime", &TimelineDirector::RealTime);
    type.Field("OnFinished", &TimelineDirector::OnFinished);
    type.Query("IsPlaying", &TimelineDirector::IsPlaying);
    type.Query("PlayedTime", &TimelineDirector::PlayedTime);
    type.Operation("Play", &TimelineDirector::Play);
    type.Operation("Pause", &TimelineDirector::Pause);
    type.Operation("Resume", &TimelineDirector::Resume);
    type.Operation("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::Track::ReadFrom(const Data& data, const ReadContext& context) {
    if (data.Entries().size() != 1) {
        data.Fail("a track is one entry, named after its kind");
    }
    content = TimelineTrack::Make(data.Entries().front(), context);
}

void TimelineDirector::Play() {
    if (std::exchange(status, Status::Playing) == Status::Stopped) {
        playedTime = 0;
    }
}

void TimelineDirector::Pause() {
    if (status == Status::Playing) {
        status = Status::Paused;
    }
}

void TimelineDirector::Resume() {
    if (status == Status::Paused) {
        status = Status::Playing;
    }
}

void TimelineDirector::Stop() {
    status = Status::Stopped;
    // Cleared first, so a Stop made from a track's End does not tell the tracks twice.
    if (std::exchange(hasBegun, false)) {
        TellTracks(&TimelineTrack::End);
    }
}

void TimelineDirector::OnStart() {
    if (PlayOnStart) {
        Play();
    }
}

void TimelineDirector::OnDisable() {
    if (!GetNode().IsActiveInScene()) {
        Stop();
    }
}

void TimelineDirector::Animate() {
    if (!IsPlaying()) {
        return;
    }
    // The first frame adds no time, so things at 0 are done at 0.
    if (std::exchange(hasBegun, true)) {
        playedTime += RealTime ? The<Time>().RealDelta() : The<Time>().Delta();
    } else {
        TellTracks(&TimelineTrack::Begin);
    }
    // Tracks are not asked for anything past the end: with a written Length of 2, an event at 3 is
    // not called.
    playedTime = std::min<double>(playedTime, Length());

    if (CatchUp() && HasReached(playedTime, Length())) {
        // Stopping first makes Play start again from 0, and lets OnFinished call Play itself.
        Stop();
        if (Loop) {
            Play();
        } else {
            OnFinished.Invoke();
        }
    }
}

void TimelineDirector::SetTracks(std::vector<Track> value) {
    Stop();
    tracks = std::move(value);
    lengthOfTracks = 0;
    for (const Track& track : tracks) {
        lengthOfTracks = std::max(lengthOfTracks, track.content->Length());
    }
}

bool TimelineDirector::CatchUp() {
    // A Stop followed by Play leaves the status at Playing, and only hasBegun tells that this run
    // is over.
    const auto goesOn = [this] { return IsPlaying() && hasBegun && IsRunning(); };
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The copy keeps the track alive if one of its calls replaces the tracks.
        const std::shared_ptr<TimelineTrack> track = tracks[i].content;
        for (bool mayHaveMore = true; mayHaveMore && goesOn();) {
            Guarded(this, [&] { mayHaveMore = track->DoNext(playedTime); });
        }
    }
    return goesOn();
}

void TimelineDirector::TellTracks(void (TimelineTrack::*call)()) {
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::shared_ptr<TimelineTrack> track = tracks[i].content;
        Guarded(this, [&] { (*track.*call)(); });
    }
}

}  // namespace engine
