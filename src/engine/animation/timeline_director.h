#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/scene/scene_event.h"

namespace engine {

class TimelineTrack;

/// Plays a timeline, whose tracks are written in the scene; see docs/animation.md. It holds still
/// while disabled, and stops when its node is deactivated.
class TimelineDirector final : public Animated {
public:
    static void Describe(TypeInfo<TimelineDirector>& type);

    /// From the start, or on from a pause. Does nothing while it plays.
    void Play();
    void Pause();
    /// Only ends a pause.
    void Resume();
    /// Ends the clips that are playing, without OnFinished.
    void Stop();

    bool IsPlaying() const { return status == Status::Playing; }
    float PlayedTime() const { return static_cast<float>(playedTime); }
    /// As written, or else up to the end of the longest track.
    float Length() const { return writtenLength.value_or(lengthOfTracks); }

    void OnStart() override;
    void OnDisable() override;

    bool PlayOnStart = false;
    bool Loop = false;
    /// Goes on while the game is paused.
    bool RealTime = false;
    SceneEvent OnFinished;

private:
    enum class Status { Stopped, Playing, Paused };

    struct Track {
        void ReadFrom(const Data& data, const ReadContext& context);

        std::shared_ptr<TimelineTrack> content;
    };

    int AnimationOrder() const override { return -1; }
    void Animate() override;
    void SetTracks(std::vector<Track> value);
    /// Returns false when something on a track interrupted the timeline.
    bool CatchUp();
    void TellTracks(void (TimelineTrack::*call)());

    std::vector<Track> tracks;
    std::optional<float> writtenLength;
    float lengthOfTracks = 0;
    Status status = Status::Stopped;
    double playedTime = 0;
    bool hasBegun = false;
};

}  // namespace engine
