/*
 * Records a new place and colour of rebirth when the mark is reached, then waits for the player's
 * scripted walk to end before giving back speed and controls.
 */
#include "world/mechanics/checkpoint.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(Checkpoint);

void Checkpoint::Describe(TypeInfo<Checkpoint>& type) {
    type.Field("RebornAt", &Checkpoint::RebornAt);
    type.Field("RebornColor", &Checkpoint::RebornColor);
    type.Field("OnReached", &Checkpoint::OnReached);
    type.Operation("Reach", &Checkpoint::Reach);
}

void Checkpoint::OnStart() {
    player = Player::Find();
    // Taken at the start, so that ReleasePlayer can undo a speed that was changed before or during
    // the walk.
    usualSpeed = player->moveSpeed;
}

void Checkpoint::Reach() {
    // Any colour other than Red is stored as Black.
    The<GameState>().SetReborn(RebornAt,
                               RebornColor == ColorType::Red ? ColorType::Red : ColorType::Black);
    PlayEffect("Goal_Appear", 0.4f);
    Start(ReleasePlayer());
    OnReached.Invoke();
}

Routine Checkpoint::ReleasePlayer() {
    // Any sooner, and the end of the scripted walk would take the controls away again.
    co_await Until([this] { return !player->movingforceControl; });
    player->moveSpeed = usualSpeed;
    player->SetCanWalkAndJump(true);
}

}  // namespace world
