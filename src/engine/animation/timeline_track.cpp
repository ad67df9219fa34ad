/*
 * Keeps the registry from a track's name to the function that makes it, which REGISTER_TRACK fills
 * during static initialization and Make looks up when a track is read.
 */
#include "engine/animation/timeline_track.h"

#include <map>

namespace engine {
namespace {

auto& Kinds() {
    // Built on first use, because tracks in other source files may register before this file's own
    // statics exist.
    static std::map<std::string, std::shared_ptr<TimelineTrack> (*)(), std::less<>> kinds;
    return kinds;
}

}  // namespace

std::shared_ptr<TimelineTrack> TimelineTrack::Make(const Data& entry, const ReadContext& context) {
    const auto kind = Kinds().find(entry.Key());
    if (kind == Kinds().end()) {
        entry.Fail("there is no such kind of track");
    }
    const std::shared_ptr<TimelineTrack> track = kind->second();
    track->ReadFrom(entry, context);
    return track;
}

bool TimelineTrack::Register(std::string_view name, std::shared_ptr<TimelineTrack> (*make)()) {
    if (!Kinds().emplace(name, make).second) {
        throw std::logic_error("two tracks are registered as " + std::string(name));
    }
    return true;
}

}  // namespace engine
