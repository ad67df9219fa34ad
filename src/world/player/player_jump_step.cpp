/*
 * Listens for the figure's jumps and answers each with a level glide to the next stop, timed by
 * the figure's DropTime.
 */
#include "world/player/player_jump_step.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PlayerJumpStep);

void PlayerJumpStep::Describe(TypeInfo<PlayerJumpStep>& type) {
    type.Field("Active", &PlayerJumpStep::Active);
    type.Field("steps", &PlayerJumpStep::steps);
    type.Query("step", &PlayerJumpStep::step);
}

void PlayerJumpStep::OnStart() {
    player = Player::Find();
    player->AddDelegateOnJump(this, [this] { TakeStep(); });
}

void PlayerJumpStep::TakeStep() {
    if (!Active || step >= std::ssize(steps)) {
        return;
    }
    if (step == 0) {
        // Only the first step starts from the figure's real place. From x 2 with steps 3 and 4,
        // the stops are 5 and 9, even if the figure was nudged to 5.2 in between.
        reachedX = player->GetNode().Position().x;
    }
    reachedX += steps[step++];
    TweenX(player->GetNode(), reachedX, player->DropTime()).SetEase(Ease::Linear);
}

}  // namespace world
