#include "world/mechanics/enter_performance_goal.h"

#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"

namespace world {

REGISTER_COMPONENT(EnterPerformanceGoal);

void EnterPerformanceGoal::OnStart() {
    const Ref<shell::GameManager> game = shell::GameManager::Instance;
    if (game && !game->IsPassAll()) {
        GetNode().SetActive(false);
    }
}

}  // namespace world
