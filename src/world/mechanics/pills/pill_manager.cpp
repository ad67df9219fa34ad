/*
 * Sends a cue to a list of pills, either the one set in the scene or, if that is empty, the one
 * gathered below the node at loading. The list is cleared of vanished pills before it is used.
 */
#include "world/mechanics/pills/pill_manager.h"

#include "engine/scene/type_info.h"
#include "world/mechanics/pills/pill.h"

namespace world {

REGISTER_COMPONENT(PillManager);

void PillManager::Describe(TypeInfo<PillManager>& type) {
    type.Field("pills", &PillManager::pills);
    type.Operation("Drop", &PillManager::Drop);
    type.Operation("Disappear", &PillManager::Disappear);
    type.Operation("Pound", &PillManager::Pound);
}

void PillManager::OnLoad() {
    if (pills.empty()) {
        pills = GetNode().GetComponentsInChildren<Pill>(Search::All);
    }
}

void PillManager::Drop() {
    for (const Ref<Pill>& pill : Remaining()) {
        pill->Drop();
    }
}

void PillManager::Disappear() {
    for (const Ref<Pill>& pill : Remaining()) {
        pill->Disappear();
    }
}

void PillManager::Pound(float strength) {
    for (const Ref<Pill>& pill : Remaining()) {
        pill->Pound(strength);
    }
}

// Prunes the member list itself, so the reference returned is to that list and not to a copy.
const std::vector<Ref<Pill>>& PillManager::Remaining() {
    std::erase_if(pills, [](const Ref<Pill>& pill) { return !pill; });
    return pills;
}

}  // namespace world
