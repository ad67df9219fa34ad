#pragma once

#include "world/effects/post_effects_base.h"

namespace world {

/// Lays one camera's picture, out of focus, over another's. With one camera for both, everything
/// is out of focus.
class BlurEffect final : public PostEffectsBase {
public:
    static void Describe(TypeInfo<BlurEffect>& type);

    std::shared_ptr<Material> material() {
        return CheckShaderAndCreateMaterial(BlurEffectShader, BlurEffectMat);
    }
    std::shared_ptr<Material> PreparePass() override;
    int DraftReduction() const override { return BlurRadius > 0 ? 4 : 1; }

    std::shared_ptr<Shader> BlurEffectShader;
    float BlurRadius = 0;  ///< in pixels of a picture that is 720 high
    int Iteration = 16;    ///< samples for each pixel
    Ref<Camera> ForegroundCamera;
    Ref<Camera> RegularCamera;

private:
    std::shared_ptr<Material> BlurEffectMat;
};

}  // namespace world
