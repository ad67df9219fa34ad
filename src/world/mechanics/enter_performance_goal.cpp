/*
 * Checks once, at the start, and hides the node only if a game is running and IsPassAll is false.
 */
#include "world/mechanics/enter_performance_goal.h"

#include "engine/scene/type_info.h"
#include "world/needs/game_state.h"

namespace world {

REGISTER_COMPONENT(EnterPerformanceGoal);

void EnterPerformanceGoal::OnStart() {
    const GameState& game = The<GameState>();
    if (game.IsRunning() && !game.IsPassAll()) {
        GetNode().SetActive(false);
    }
}

}  // namespace world
