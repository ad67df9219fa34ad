/*
 * Gathers the members that can appear when it starts, then hides them together or shows them in
 * succession.
 */
#include "world/mechanics/platform_group.h"

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(PlatformGroup);

void PlatformGroup::Describe(TypeInfo<PlatformGroup>& type) {
    type.Field("DisappearOnAwake", &PlatformGroup::DisappearOnAwake);
    type.Field("IntervalTime", &PlatformGroup::IntervalTime);
    type.Operation("Appear", &PlatformGroup::Appear);
    type.Operation("Disappear", &PlatformGroup::Disappear);
}

void PlatformGroup::OnStart() {
    platforms = GetNode().GetComponentsInChildren<IAppearable>(Search::All);
    // The search takes in the group itself, which is an IAppearable too. Left in the list, it
    // would make Disappear call itself without end.
    std::erase_if(platforms, [this](const auto& member) { return member == this; });
    if (DisappearOnAwake) {
        Disappear();
    }
}

void PlatformGroup::Disappear() {
    for (const Ref<IAppearable>& member : platforms) {
        if (member) {
            member->Disappear();
        }
    }
}

}  // namespace world
