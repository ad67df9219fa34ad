/*
 * Measures the pupil's distance from a spotlight when following is switched on, then each frame
 * sets the pupil at that distance along the light's own rotation.
 */
#include "world/effects/spotlights/eye_follow.h"

#include "engine/scene/type_info.h"
#include "world/effects/spotlights/spot_light_controller.h"

namespace world {

REGISTER_COMPONENT(EyeFollow);

void EyeFollow::Describe(TypeInfo<EyeFollow>& type) {
    type.Field("SpotLight", &EyeFollow::SpotLight);
    type.Field("EyePupilTransform", &EyeFollow::EyePupilTransform);
    type.Field("Yoffset", &EyeFollow::Yoffset);
    type.Field("RadiusFactor", &EyeFollow::RadiusFactor);
    type.Property("IsFollowWithPlayer", &EyeFollow::IsFollowWithPlayer,
                  &EyeFollow::SetIsFollowWithPlayer);
}

void EyeFollow::SetIsFollowWithPlayer(bool value) {
    if (value) {
        // Yoffset is taken off here because OnFrame adds it again. With the light at (0, 0), the
        // pupil at (0, 3), Yoffset 1 and RadiusFactor 0.5, the radius is 1, and an unturned light
        // puts the pupil at (0, 2).
        const Vec2 correctedPos = EyePupilTransform->Position() - Vec2(0, Yoffset);
        radius = glm::distance(correctedPos, SpotLight->GetNode().Position()) * RadiusFactor;
    }
    isFollowWithPlayer = value;
}

void EyeFollow::OnFrame() {
    if (isFollowWithPlayer) {
        const Node& light = SpotLight->GetNode();
        EyePupilTransform->SetPosition(light.Position() + Rotated({0, radius}, light.Rotation()) +
                                       Vec2(0, Yoffset));
    }
}

}  // namespace world
