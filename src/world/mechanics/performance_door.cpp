/*
 * Opens the way to the performance if every chapter is passed, which is checked once, at the
 * start.
 */
#include "world/mechanics/performance_door.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/type_info.h"
#include "world/needs/game_state.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PerformanceDoor);

void PerformanceDoor::OnStart() {
    if (!The<GameState>().IsPassAll()) {
        GetNode().SetActive(false);
    }
}

void PerformanceDoor::OnTriggerEnter(Collider& other) {
    if (Player::IsTagged(other)) {
        // One unit past the right edge of the view: with that edge at x = 9, the player is sent to
        // 10.
        const float outOfView = Camera::Main()->ViewportToWorld({1, 0.5f}).x + 1;
        other.GetNode().GetComponent<Player>()->MoveXTo(
            outOfView, [] { The<GameState>().EnterPerformance(); });
    }
}

}  // namespace world
