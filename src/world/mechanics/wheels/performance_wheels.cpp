/*
 * Hides its wheels at the start and later brings them back together, each with the same fade
 * duration.
 */
#include "world/mechanics/wheels/performance_wheels.h"

#include "engine/scene/type_info.h"
#include "world/mechanics/wheels/colored_wheel.h"

namespace world {

REGISTER_COMPONENT(PerformanceWheels);

void PerformanceWheels::Describe(TypeInfo<PerformanceWheels>& type) {
    type.Field("coloredWheels", &PerformanceWheels::coloredWheels);
    type.Operation("FadeAppear", &PerformanceWheels::FadeAppear);
}

void PerformanceWheels::OnStart() {
    for (const Ref<ColoredWheel>& wheel : coloredWheels) {
        wheel->Disappear();
    }
}

void PerformanceWheels::FadeAppear(float duration) {
    for (const Ref<ColoredWheel>& wheel : coloredWheels) {
        // Disappear switched the node off, and the wheel's FadeAppear does not switch it on again,
        // so without this the fade would stay unseen.
        wheel->GetNode().SetActive(true);
        wheel->FadeAppear(duration);
    }
}

}  // namespace world
