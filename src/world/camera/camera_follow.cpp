/*
 * Moves the node towards the player's position plus an offset in each physics step. OnPhysicsStep
 * hands each axis, with its own speed and bounds, to Drift.
 */
#include "world/camera/camera_follow.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(CameraFollow);

void CameraFollow::Describe(TypeInfo<CameraFollow>& type) {
    type.Field("smoothTime", &CameraFollow::smoothTime);
    type.Field("minX", &CameraFollow::minX);
    type.Field("maxX", &CameraFollow::maxX);
    type.Field("minY", &CameraFollow::minY);
    type.Field("maxY", &CameraFollow::maxY);
    type.Field("Xlocked", &CameraFollow::Xlocked);
    type.Field("Ylocked", &CameraFollow::Ylocked);
    type.Field("offset", &CameraFollow::offset);
    type.Operation("SetOffect", &CameraFollow::SetOffect);
    type.Operation("SetMinY", &CameraFollow::SetMinY);
    type.Operation("SetMaxY", &CameraFollow::SetMaxY);
}

void CameraFollow::OnStart() {
    player = The<Scenes>().FindByTag(Player::Tag);
}

void CameraFollow::OnPhysicsStep() {
    const Vec2 target = player->Position() + offset;
    const Vec2 current = GetNode().Position();
    // SmoothDamp updates the speed through the reference, so velocity has to outlive the step.
    const float x = Drift(current.x, target.x, velocity.x, minX, maxX);
    const float y = Drift(current.y, target.y, velocity.y, minY, maxY);
    // A locked axis keeps its coordinate, though Drift has still updated its speed.
    GetNode().SetPosition({Xlocked ? current.x : x, Ylocked ? current.y : y});
}

float CameraFollow::Drift(float current, float target, float& speed, float least,
                          float most) const {
    const float next = SmoothDamp(current, target, speed, smoothTime, Time::StepLength);
    // Bounds the position and leaves the speed alone: with bounds 0 and 10, a next of 12 gives 10.
    return next < least ? least : std::min(next, most);
}

}  // namespace world
