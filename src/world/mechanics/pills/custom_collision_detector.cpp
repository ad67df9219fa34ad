/*
 * Raises its event for a collision that begins, so that other components can listen.
 */
#include "world/mechanics/pills/custom_collision_detector.h"

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(CustomCollisionDetector);

void CustomCollisionDetector::OnCollisionEnter(const Collision& collision) {
    collisionEnterHandler.Raise(collision);
}

}  // namespace world
