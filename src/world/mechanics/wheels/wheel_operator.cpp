/*
 * Collects the scene's wheels once, on creation, and passes the figure's entering or leaving on to
 * each of them. Other visitors are ignored.
 */
#include "world/mechanics/wheels/wheel_operator.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/wheels/colored_wheel.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(WheelOperator);

void WheelOperator::OnCreate() {
    coloredWheels = The<Scenes>().FindComponents<ColoredWheel>();
}

void WheelOperator::Light(const Collider& visitor, bool isInside) {
    if (!Player::IsTagged(visitor)) {
        return;
    }
    // A wheel may have gone since OnCreate, and the loop below dereferences each reference.
    std::erase_if(coloredWheels, [](const Ref<ColoredWheel>& wheel) { return !wheel; });
    for (const Ref<ColoredWheel>& wheel : coloredWheels) {
        wheel->PlayerInOperator = isInside;
        wheel->SetAxis(isInside);
    }
}

}  // namespace world
