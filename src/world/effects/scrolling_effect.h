#pragma once

#include "world/effects/post_effects_base.h"

namespace world {

/// Gives depth: the regular picture over a background, and before them two pictures that repeat
/// and slide past as the main camera moves. Without the two cameras the sliding pictures lie over
/// what its own camera draws, which then needs no pictures of other cameras.
class ScrollingEffect final : public PostEffectsBase {
public:
    static void Describe(TypeInfo<ScrollingEffect>& type);

    std::shared_ptr<Material> material() {
        return CheckShaderAndCreateMaterial(ScrollingShader, ScrollingEffectMat);
    }
    void OnStart() override;
    std::shared_ptr<Material> PreparePass() override;

    std::shared_ptr<Shader> ScrollingShader;
    // In widths of the picture for each world unit.
    float NearSpeed = 0;
    float FarSpeed = 0;
    float originPos = 0;
    float deltaPos = 0;
    Ref<Camera> RegularCamera;
    Ref<Camera> BackGroundCamera;
    std::shared_ptr<Texture> ForegroundNearTexture;
    std::shared_ptr<Texture> ForegroundFarTexture;

private:
    std::shared_ptr<Material> ScrollingEffectMat;
};

}  // namespace world
