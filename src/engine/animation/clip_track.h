#pragma once

#include <vector>

#include "engine/animation/timeline_track.h"
#include "engine/scene/type_info.h"

namespace engine {

/// What a clip of a timeline does. Even the shortest clip is played, shown for a frame and stopped.
class ClipBehavior {
public:
    virtual ~ClipBehavior() = default;

    /// The timeline is about to play from its start.
    virtual void OnTimelineBegin() {}
    virtual void OnPlay() {}
    /// In every frame of the clip, with the seconds since its start.
    virtual void OnFrame(float /*time*/) {}
    virtual void OnStop() {}
};

/// A track of clips, each with a `Start` and a `Length`. In data: `{Binding: PATH, Clips: [...]}`,
/// or just the list when it is bound to nothing.
class ClipTrack : public TimelineTrack {
public:
    void ReadFrom(const Data& content, const ReadContext& context) final;
    float Length() const final;
    void Begin() final;
    bool DoNext(double time) final;
    void End() final;

protected:
    struct Clip {
        std::unique_ptr<ClipBehavior> behavior;
        /// Unless the data gives one.
        float length = 0;
    };

    /// `fields` are a clip's entries without Start and Length. `binding` is null if none is given.
    virtual Clip ReadClip(std::span<const Data> fields, const Data& binding,
                          const ReadContext& context) const = 0;
    virtual bool NeedsBinding() const { return false; }

private:
    enum class Stage { Waiting, Playing, Over };

    struct PlacedClip {
        std::unique_ptr<ClipBehavior> behavior;
        float start;
        float length;
        Stage stage = Stage::Waiting;
        double shownTime = -1;
    };

    void AddClip(const Data& data, const Data& binding, const ReadContext& context);
    static bool Advance(PlacedClip& clip, double time);

    std::vector<PlacedClip> clips;
};

/// A track whose clips are records of type C. A C describes its fields and has
/// `std::unique_ptr<ClipBehavior> CreateBehavior() const`, which takes a `Ref<Bound>` when the
/// track is bound to a node or component.
template <typename C, typename Bound = void>
class TrackOf : public ClipTrack {
    Clip ReadClip(std::span<const Data> fields, const Data& binding,
                  const ReadContext& context) const final {
        C clip;
        for (const Data& field : fields) {
            TypeOf<C>().ReadEntry(&clip, field, context);
        }
        if constexpr (std::is_void_v<Bound>) {
            return {clip.CreateBehavior()};
        } else {
            return {clip.CreateBehavior(Read<Ref<Bound>>(binding, context))};
        }
    }

    bool NeedsBinding() const final { return !std::is_void_v<Bound>; }
};

}  // namespace engine
