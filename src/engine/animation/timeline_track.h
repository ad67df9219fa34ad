#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/type.h"

namespace engine {

/// One row of a timeline. Most kinds derive from ClipTrack, in clip_track.h.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    /// Reads `KindOfTrack: content`.
    static std::shared_ptr<TimelineTrack> Make(const Data& entry, const ReadContext& context);
    /// Use REGISTER_TRACK.
    static bool Register(std::string_view name, std::shared_ptr<TimelineTrack> (*make)());

    virtual void ReadFrom(const Data& content, const ReadContext& context) = 0;
    /// When the last thing on it is over.
    virtual float Length() const = 0;

    /// The timeline is about to play from its start.
    virtual void Begin() = 0;
    /// Does the next thing that is due at `time`, and says whether there was one. One at a time,
    /// since any of them may pause or stop the timeline.
    virtual bool DoNext(double time) = 0;
    /// The timeline is over, or was stopped.
    virtual void End() {}
};

}  // namespace engine

/// Lets timelines name the track class T. Write it in the class's source file.
#define REGISTER_TRACK(T)                                                                 \
    [[maybe_unused]] static const bool registered##T = ::engine::TimelineTrack::Register( \
        #T, []() -> std::shared_ptr<::engine::TimelineTrack> { return std::make_shared<T>(); })
