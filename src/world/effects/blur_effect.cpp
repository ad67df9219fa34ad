/*
 * Hands the blur shader its settings, two camera pictures and a rotation by the golden angle, or
 * yields no pass when the shader is unusable.
 */
#include "world/effects/blur_effect.h"

#include <numbers>

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(BlurEffect);

void BlurEffect::Describe(TypeInfo<BlurEffect>& type) {
    type.Field("BlurEffectShader", &BlurEffect::BlurEffectShader);
    type.Field("BlurRadius", &BlurEffect::BlurRadius);
    type.Field("Iteration", &BlurEffect::Iteration);
    type.Field("ForegroundCamera", &BlurEffect::ForegroundCamera);
    type.Field("RegularCamera", &BlurEffect::RegularCamera);
}

std::shared_ptr<Material> BlurEffect::PreparePass() {
    const std::shared_ptr<Material> pass = material();
    if (pass) {
        // About 2.4 radians, or 137.5 degrees. Repeated turns by this angle do not come back to an
        // earlier direction, which spreads points evenly round a disc.
        const float goldenAngle = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
        const float cosine = std::cos(goldenAngle);
        const float sine = std::sin(goldenAngle);
        pass->SetFloat("_Radius", BlurRadius);
        pass->SetInt("_Iteration", Iteration);
        // Converting to Vec2 first avoids an integer division: 1280 by 720 pixels give 1/1280 and
        // 1/720.
        pass->SetVector("_PixelSize", {1.0f / Vec2(ForegroundCamera->PixelSize()), 0, 0});
        pass->SetVector("_GoldenRot", {cosine, sine, -sine, cosine});
        pass->SetTexture("_ForegroundTexture", ForegroundCamera->TargetTexture);
        pass->SetTexture("_RegularTexture", RegularCamera->TargetTexture);
    }
    return pass;
}

}  // namespace world
