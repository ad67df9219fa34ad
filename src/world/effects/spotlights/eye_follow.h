#pragma once

#include "world/prelude.h"

namespace world {

class SpotLightController;

/// Keeps an eye's pupil on the axis of a spotlight, so that it looks where the light shines.
class EyeFollow final : public Component {
public:
    static void Describe(TypeInfo<EyeFollow>& type);

    bool IsFollowWithPlayer() const { return isFollowWithPlayer; }
    /// Switching on measures the pupil's orbit from where it is now.
    void SetIsFollowWithPlayer(bool value);

    void OnFrame() override;

    Ref<SpotLightController> SpotLight;
    Ref<Node> EyePupilTransform;
    /// How far above the light the middle of the orbit lies.
    float Yoffset = 0;
    float RadiusFactor = 0;

private:
    bool isFollowWithPlayer = false;
    float radius = 0;
};

}  // namespace world
