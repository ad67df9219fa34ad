/*
 * Puts a detector on the node of each collider it finds and listens to them all, then asks the
 * shared manager for a rattle.
 */
#include "world/mechanics/pills/pill_sound.h"

#include "engine/physics/collision.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/pills/custom_collision_detector.h"
#include "world/mechanics/pills/pill_sound_manager.h"

namespace world {

REGISTER_COMPONENT(PillSound);

void PillSound::OnCreate() {
    for (const Ref<Collider>& collider : GetNode().GetComponentsInChildren<Collider>()) {
        auto& detector = collider->GetNode().AddComponent<CustomCollisionDetector>();
        detector.collisionEnterHandler.Add(this, &PillSound::OnTouched);
    }
}

void PillSound::OnTouched(const Collision& collision) {
    const Node& other = collision.other.GetNode();
    const Ref<PillSoundManager> manager = PillSoundManager::Instance();
    // Compares the positions of the two nodes, not the point of contact, so a touch from the side
    // by a higher figure counts too.
    if (manager && other.Name() == "Player" && other.Position().y > GetNode().Position().y) {
        manager->PlayUnlessPlaying();
    }
}

}  // namespace world
