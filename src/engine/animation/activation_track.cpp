#include "engine/animation/clip_track.h"

namespace engine {
namespace {

class ActivationBehavior final : public ClipBehavior {
public:
    ActivationBehavior(Ref<Node> node, bool stays) : node(node), stays(stays) {}

    void OnTimelineBegin() override { SetActive(false); }
    void OnPlay() override { SetActive(true); }
    void OnStop() override { SetActive(stays); }

private:
    void SetActive(bool value) const {
        if (node) {
            node->SetActive(value);
        }
    }

    Ref<Node> node;
    bool stays;
};

struct ActivationClip {
    static void Describe(TypeInfo<ActivationClip>& type) {
        type.Field("Stay", &ActivationClip::stays);
    }
    std::unique_ptr<ClipBehavior> CreateBehavior(Ref<Node> node) const {
        return std::make_unique<ActivationBehavior>(node, stays);
    }

    bool stays = false;
};

/// Keeps its node active during its clips only, or from a clip on that says `Stay`.
class ActivationTrack final : public TrackOf<ActivationClip, Node> {};

REGISTER_TRACK(ActivationTrack);

}  // namespace
}  // namespace engine
