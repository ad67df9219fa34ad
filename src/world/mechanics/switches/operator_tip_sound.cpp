/*
 * Plays the hint's effect on request while the game runs and is not loading; at other times the
 * request is dropped, not kept for later.
 */
#include "world/mechanics/switches/operator_tip_sound.h"

#include "engine/scene/type_info.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"

namespace world {

REGISTER_COMPONENT(OperatorTipSound);

void OperatorTipSound::Describe(TypeInfo<OperatorTipSound>& type) {
    type.Operation("PlaySound", &OperatorTipSound::PlaySound);
}

void OperatorTipSound::PlaySound() {
    const GameState& game = The<GameState>();
    if (game.IsRunning() && !game.IsLoading()) {
        PlayEffect("Operator_Tip");
    }
}

}  // namespace world
