/*
 * Turns an incoming signal into scene events, by comparing it with each entry of signalGetters and
 * invoking the handlers that match.
 */
#include "world/mechanics/switches/operable_object.h"

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(OperableObject);

void SignalGetter::Describe(TypeInfo<SignalGetter>& type) {
    type.Field("signal", &SignalGetter::signal);
    type.Field("handler", &SignalGetter::handler);
}

void OperableObject::Describe(TypeInfo<OperableObject>& type) {
    type.Field("signalGetters", &OperableObject::signalGetters);
    type.Operation("GetSignal", &OperableObject::GetSignal);
}

void OperableObject::GetSignal(Signal signal) {
    for (const SignalGetter& getter : signalGetters) {
        // The search goes on after a match, so two entries for red both run. A signal without an
        // entry does nothing.
        if (getter.signal == signal) {
            getter.handler.Invoke();
        }
    }
}

}  // namespace world
