/*
 * Publishes the trigger's events by name, so that scene data can bind to them. Raising them is
 * left to the handler methods of the class, each of which invokes the event described here.
 */
#include "engine/ui/event_trigger.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Describe(TypeInfo<EventTrigger>& type) {
    type.Field("Pressed", &EventTrigger::Pressed);
    type.Field("Released", &EventTrigger::Released);
    type.Field("Clicked", &EventTrigger::Clicked);
    type.Field("Entered", &EventTrigger::Entered);
    type.Field("Exited", &EventTrigger::Exited);
    type.Field("Selected", &EventTrigger::Selected);
    type.Field("Deselected", &EventTrigger::Deselected);
    type.Field("Submitted", &EventTrigger::Submitted);
    type.Field("Cancelled", &EventTrigger::Cancelled);
}

}  // namespace engine
