#pragma once

#include "world/effects/post_effects_base.h"

namespace world {

/// Lays one camera's picture over another's, as strongly as BlendAmount says; without a
/// RegularCamera, over what its own camera draws, which then needs no picture of its own.
class BlendEffect final : public PostEffectsBase {
public:
    static void Describe(TypeInfo<BlendEffect>& type);

    std::shared_ptr<Material> material() {
        return CheckShaderAndCreateMaterial(BlendEffectShader, BlendEffectMat);
    }
    std::shared_ptr<Material> PreparePass() override;

    std::shared_ptr<Shader> BlendEffectShader;
    float BlendAmount = 0;
    Ref<Camera> BlendLayerCamera;
    Ref<Camera> RegularCamera;

private:
    std::shared_ptr<Material> BlendEffectMat;
};

}  // namespace world
