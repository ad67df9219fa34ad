#pragma once

#include "world/effects/post_effects_base.h"

namespace world {

/// Makes drops run together. A second camera draws each as a soft spot, and wherever the spots add
/// up to more than a threshold, the picture is painted over with liquid.
class MetaBall final : public PostEffectsBase {
public:
    static void Describe(TypeInfo<MetaBall>& type);

    std::shared_ptr<Material> material() {
        return CheckShaderAndCreateMaterial(MetaBallShader, MetaBallMaterial);
    }
    void OnStart() override { LiquidCamera->SetEnabled(false); }
    void OnLateFrame() override;
    std::shared_ptr<Material> PreparePass() override;

    std::shared_ptr<Shader> MetaBallShader;
    /// Draws the spots, for whatever has the same "RenderType".
    std::shared_ptr<Shader> ReplaceShader;
    /// Its colour is the liquid's.
    std::shared_ptr<Material> SplashMat;
    Ref<Camera> LiquidCamera;
    /// The camera whose picture this paints over; the liquid camera keeps to its size.
    Ref<Camera> RegularCamera;
    float ClipThreshold = 0.3f;

private:
    std::shared_ptr<Material> MetaBallMaterial;
    /// Whether anything drew spots this frame, so that the pass is worth making.
    bool hasDrops = false;
};

}  // namespace world
