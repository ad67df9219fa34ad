/*
 * Lets a timeline play AnimationClips. ReadClip binds the fields to the origin node and moves the
 * clip into a behavior, which restarts it in OnPlay and, in each frame, poses it before calling
 * its events.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_track.h"

namespace engine {
namespace {

class AnimationBehavior final : public ClipBehavior {
public:
    explicit AnimationBehavior(AnimationClip clip) : clip(std::move(clip)) {}

    void OnPlay() override { clip.Begin(); }
    void OnFrame(float time) override {
        clip.Show(time);
        // Each round takes one event, so a long frame catches up on all that are due.
        while (clip.CallNextEvent(time)) {
        }
    }

private:
    AnimationClip clip;
};

/// Plays AnimationClips. Their paths start at the Binding, or else at the director.
class AnimationTrack final : public ClipTrack {
    Clip ReadClip(std::span<const Data> fields, const Data& binding,
                  const ReadContext& context) const override {
        const Ref<Node> origin =
            binding.IsNull() ? context.origin : Read<Ref<Node>>(binding, context);
        AnimationClip clip;
        for (const Data& field : fields) {
            clip.ReadEntry(field, {origin});
        }
        // Read before the move below, which would otherwise empty the clip first.
        const float length = clip.Length();
        return {std::make_unique<AnimationBehavior>(std::move(clip)), length};
    }
};

REGISTER_TRACK(AnimationTrack);

}  // namespace
}  // namespace engine
