/*
 * Looks up the breaking pills among its node's direct children when it starts, and the Explode cue
 * then goes to them in that order.
 */
#include "world/mechanics/pills/break_pills.h"

#include "engine/scene/type_info.h"
#include "world/mechanics/pills/break_pill.h"
#include "world/mechanics/pills/members.h"

namespace world {

REGISTER_COMPONENT(BreakPills);

void BreakPills::Describe(TypeInfo<BreakPills>& type) {
    type.Operation("Explode", &BreakPills::Explode);
}

void BreakPills::OnStart() {
    breakPills = MembersOf<BreakPill>(GetNode());
}

void BreakPills::Explode() {
    for (const Ref<BreakPill>& pill : breakPills) {
        pill->Explode();
    }
}

}  // namespace world
