#include "world/player/player_move_to.h"

#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PlayerMoveTo);

void PlayerMoveTo::Describe(TypeInfo<PlayerMoveTo>& type) {
    type.Field("TargetX", &PlayerMoveTo::targetX);
    type.Field("OnComplete", &PlayerMoveTo::OnComplete);
    type.Operation("Move", &PlayerMoveTo::Move);
}

void PlayerMoveTo::Move() {
    Player::Find()->MoveXTo(targetX, [self = Ref(this)] {
        // The walk is the figure's, and goes on when a one-shot trigger's node is gone.
        if (self) {
            self->OnComplete.Invoke();
        }
    });
}

}  // namespace world
