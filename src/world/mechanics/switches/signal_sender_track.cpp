/*
 * Sends signals from a timeline to a receiver. A clip holds the receiver and the signal as data
 * and makes a behavior from them, and the behavior calls GetSignal when it starts to play.
 */
#include "engine/animation/clip_track.h"
#include "world/mechanics/switches/operable_object.h"

namespace world {
namespace {

/// Sends its signal when the clip begins.
class SignalSenderBehavior final : public ClipBehavior {
public:
    SignalSenderBehavior(Ref<OperableObject> operableObject, Signal signal)
        : operableObject(operableObject), signal(signal) {}

    void OnPlay() override {
        // A clip without a receiver plays through and sends nothing.
        if (operableObject) {
            operableObject->GetSignal(signal);
        }
    }

private:
    Ref<OperableObject> operableObject;
    Signal signal;
};

struct SignalSenderClip {
    static void Describe(TypeInfo<SignalSenderClip>& type) {
        type.Field("operableObject", &SignalSenderClip::operableObject);
        type.Field("signal", &SignalSenderClip::signal);
    }

    std::unique_ptr<ClipBehavior> CreateBehavior() const {
        // The behavior keeps its own receiver reference and signal, so a later change to the
        // clip's fields does not reach a behavior already made.
        return std::make_unique<SignalSenderBehavior>(operableObject, signal);
    }

    Ref<OperableObject> operableObject;
    Signal signal = Signal::cyan;
};

/// Lets a timeline do what a switch does.
class SignalSenderTrack final : public TrackOf<SignalSenderClip> {};

}  // namespace

REGISTER_TRACK(SignalSenderTrack);

}  // namespace world
