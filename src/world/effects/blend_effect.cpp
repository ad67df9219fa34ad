/*
 * Feeds the blend shader its strength and two camera pictures whenever a pass is prepared, and
 * yields no pass when the shader is unusable.
 */
#include "world/effects/blend_effect.h"

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(BlendEffect);

void BlendEffect::Describe(TypeInfo<BlendEffect>& type) {
    type.Field("BlendEffectShader", &BlendEffect::BlendEffectShader);
    type.Field("BlendAmount", &BlendEffect::BlendAmount);
    type.Field("BlendLayerCamera", &BlendEffect::BlendLayerCamera);
    type.Field("RegularCamera", &BlendEffect::RegularCamera);
}

std::shared_ptr<Material> BlendEffect::PreparePass() {
    const std::shared_ptr<Material> pass = material();
    if (pass) {
        pass->SetFloat("_BlendAmount", BlendAmount);
        pass->SetTexture("_BlendLayerTexture", BlendLayerCamera->TargetTexture);
        // PictureOf covers an unset RegularCamera; BlendLayerCamera is read directly and must be
        // set.
        pass->SetTexture("_RegularTexture", PictureOf(RegularCamera));
    }
    return pass;
}

}  // namespace world
