/*
 * Moves nodes by name for scene events, and revives the player at a stored point. At start the
 * component finds the player, takes its position as the revive point and subscribes to its death.
 * After that, each death puts the player back there, unless an event has moved the point.
 */
#include "world/performance/performance_director.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PerformanceDirector);

void PositionSetter::Describe(TypeInfo<PositionSetter>& type) {
    type.Field("name", &PositionSetter::name);
    type.Field("Position", &PositionSetter::Position);
    type.Field("Target", &PositionSetter::Target);
    type.Field("Duration", &PositionSetter::Duration);
    type.Field("Relative", &PositionSetter::Relative);
    type.Field("ease", &PositionSetter::ease);
}

void PositionSetter::Move() const {
    // A relative move counts from where the target is at the call, so repeats add up: with
    // Position (2, 0), a target at x 5 goes to 7, and the next finished move takes it to 9.
    const Vec2 destination = Relative ? Target->Position() + Position : Position;
    if (Duration == 0) {
        Target->SetPosition(destination);
    } else {
        TweenPosition(Target, destination, Duration).SetEase(ease);
    }
}

void PerformanceDirector::Describe(TypeInfo<PerformanceDirector>& type) {
    type.Field("RevivePosition", &PerformanceDirector::RevivePosition);
    type.Field("positionSetters", &PerformanceDirector::positionSetters);
    type.Operation("ChangeRevivePoint", &PerformanceDirector::ChangeRevivePoint);
    type.Operation("SetPosition", &PerformanceDirector::SetPosition);
}

void PerformanceDirector::OnStart() {
    player = Player::Find();
    // This replaces whatever value the scene gave the field.
    RevivePosition = player->GetNode().Position();
    player->HandlePlayerDie.Add(this, &PerformanceDirector::Revive);
}

void PerformanceDirector::SetPosition(const std::string& name) {
    for (const PositionSetter& setter : positionSetters) {
        if (setter.name == name) {
            setter.Move();
        }
    }
}

void PerformanceDirector::Revive() {
    // The move comes before the activation, so the player is already at the revive point when it
    // becomes active.
    player->GetNode().SetPosition(RevivePosition);
    player->SetActive(true);
}

}  // namespace world
