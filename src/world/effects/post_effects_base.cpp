/*
 * Keeps an effect's material in the caller's own pointer, so that one is built only at first use
 * or after a change of shader.
 */
#include "world/effects/post_effects_base.h"

namespace world {

std::shared_ptr<Material> PostEffectsBase::CheckShaderAndCreateMaterial(
    const std::shared_ptr<Shader>& shader, std::shared_ptr<Material>& material) {
    if (!shader || !shader->IsSupported()) {
        return nullptr;
    }
    if (!material || material->GetShader() != shader) {
        material = std::make_shared<Material>(shader);
    }
    return material;
}

}  // namespace world
