/*
 * Implements the component that tests use to see what the engine calls. Note appends each call to
 * one journal shared by all probes, and TakeCalls hands that journal over and leaves it empty.
 */
#include "engine/scene/probe.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Probe);

void Probe::Describe(TypeInfo<Probe>& type) {
    type.Field("sum", &Probe::sum);
    type.Field("mood", &Probe::mood);
    type.Field("tint", &Probe::tint);
    type.Field("lives", &Probe::lives).Within(0, 9).Alias("Lives");
    type.Field("voice", &Probe::voice).OneOf({"low", "high"});
    type.Field("points", &Probe::points).NotEmpty().AtLeast(-5);
    type.Field("Friend", &Probe::Friend);
    type.Field("OnPoke", &Probe::OnPoke);
    type.Operation("Note", &Probe::Note);
    type.Operation("Add", &Probe::Add);
    type.Operation("Throw", &Probe::Throw);
}

void Probe::Note(const std::string& what) const {
    The<Journal>().calls.push_back(GetNode().Name() + "." + what);
}

void Probe::OnPhysicsStep() {
    // Noted before the hook runs, so the call is on record even if the hook throws or destroys the
    // node.
    Note("Step");
    if (inStep) {
        inStep();
    }
}

void Probe::OnFrame() {
    Note("Frame");
    if (inFrame) {
        inFrame();
    }
}

std::vector<std::string> TakeCalls() {
    return std::exchange(The<Probe::Journal>().calls, {});
}

}  // namespace engine
