/*
 * Hands its node and three tuning fields to the engine's ShakePosition; the duration comes from
 * the caller, so one component can serve shakes of different lengths.
 */
#include "world/camera/camera_shake.h"

#include "engine/animation/shake.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(CameraShake);

void CameraShake::Describe(TypeInfo<CameraShake>& type) {
    type.Field("Strength", &CameraShake::Strength);
    type.Field("Vibrato", &CameraShake::Vibrato);
    type.Field("Randomness", &CameraShake::Randomness);
    type.Operation("Shake", &CameraShake::Shake);
}

void CameraShake::Shake(float duration) {
    ShakePosition(GetNode(), duration, {Strength, Vibrato, Randomness});
}

}  // namespace world
