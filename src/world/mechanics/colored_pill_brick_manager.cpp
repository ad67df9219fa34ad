/*
 * Passes each cue on to the listed pill bricks in order, within the same call, and keeps no state
 * of its own beyond that list. An empty list makes a cue do nothing. Drop and Morph use parts that
 * a pill brick fetches in its OnStart, so they must come after it.
 */
#include "world/mechanics/colored_pill_brick_manager.h"

#include "engine/scene/type_info.h"
#include "world/mechanics/colored_pill_brick.h"

namespace world {

REGISTER_COMPONENT(ColoredPillBrickManager);

void ColoredPillBrickManager::Describe(TypeInfo<ColoredPillBrickManager>& type) {
    type.Field("coloredPillBricks", &ColoredPillBrickManager::coloredPillBricks);
    type.Operation("Shake", &ColoredPillBrickManager::Shake);
    type.Operation("Drop", &ColoredPillBrickManager::Drop);
    type.Operation("Morph", &ColoredPillBrickManager::Morph);
}

void ColoredPillBrickManager::Shake(float duration) {
    for (const Ref<ColoredPillBrick>& pill : coloredPillBricks) {
        pill->Shake(duration);
    }
}

void ColoredPillBrickManager::Drop() {
    for (const Ref<ColoredPillBrick>& pill : coloredPillBricks) {
        pill->Drop();
    }
}

void ColoredPillBrickManager::Morph(float duration) {
    for (const Ref<ColoredPillBrick>& pill : coloredPillBricks) {
        pill->Morph(duration);
    }
}

}  // namespace world
