#include "world/mechanics/base_goal.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"
#include "world/player/fall.h"

namespace world {
namespace {

/// From a door's middle to the lowest footing that needs no hop.
constexpr float SillDepth = 0.829f;

}  // namespace

REGISTER_COMPONENT(BaseGoal);

void BaseGoal::Describe(TypeInfo<BaseGoal>& type) {
    type.Field("OnPlayerEnterTrigger", &BaseGoal::OnPlayerEnterTrigger);
    type.Field("OnPlayerEnterDoor", &BaseGoal::OnPlayerEnterDoor);
    type.Field("OnCloseDoorOver", &BaseGoal::OnCloseDoorOver);
    type.Query("hadTouched", &BaseGoal::hadTouched);
    type.Operation("CloseDoor", &BaseGoal::CloseDoor);
    type.Operation("PassLevel", &BaseGoal::PassLevel);
    type.Operation("PlayerMove", &BaseGoal::PlayerMove);
}

void BaseGoal::PassLevel() {
    The<GameState>().PassLevel();
}

void BaseGoal::PlayerMove(bool up) {
    const Vec2 door = GetNode().Position();
    const float y = player->GetNode().Position().y;
    player->moveSpeed = 1;
    // The run's frames, played slowly, make a walk.
    player->animator->Speed = 0.55f;
    player->MoveXTo(door.x, [animator = player->animator] { animator->Speed = 1; });
    if (up && y - Player::Height / 2 < door.y - SillDepth) {
        player->playerRigidbody->Velocity.y = player->SpeedToRise(door.y - y);
        // Standing would take the speed away again in the next step.
        player->currentState->ChangeStateTo<Fall>();
    }
}

void BaseGoal::PlayEntrySound(std::string_view name) {
    The<Sounds>().StopAll(0.5f);
    PlayEffect(name);
}

Routine BaseGoal::AwaitArrival() {
    co_await Until([this] { return player->IsStand(); });
    co_await Seconds(1);
    OnPlayerEnterDoor.Invoke();
}

}  // namespace world
