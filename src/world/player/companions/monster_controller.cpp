/*
 * Copies the player's "IsMoving" to the monster's animator in every frame. The change into a
 * person is a routine that waits for a flag and then fires a trigger once.
 */
#include "world/player/companions/monster_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(MonsterController);

void MonsterController::Describe(TypeInfo<MonsterController>& type) {
    type.Field("CanMorphActor", &MonsterController::CanMorphActor);
    type.Field("MonsterAnimator", &MonsterController::MonsterAnimator);
    type.Field("PlayerAnimator", &MonsterController::PlayerAnimator);
    type.Operation("MorphToCharactor", &MonsterController::MorphToCharactor);
}

void MonsterController::OnFrame() {
    MonsterAnimator->SetBool("IsMoving", PlayerAnimator->GetBool("IsMoving"));
}

Routine MonsterController::MorphWhenAllowed() {
    // The flag is tested before the first wait, so one that is already 1 costs no extra frame.
    while (CanMorphActor != 1) {
        co_await NextFrame();
    }
    MonsterAnimator->SetTrigger("CtoActor");
}

}  // namespace world
