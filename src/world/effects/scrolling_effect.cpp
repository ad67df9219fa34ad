#include "world/effects/scrolling_effect.h"

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(ScrollingEffect);

void ScrollingEffect::Describe(TypeInfo<ScrollingEffect>& type) {
    using Self = ScrollingEffect;
    type.Field("ScrollingShader", &Self::ScrollingShader);
    type.Field("NearSpeed", &Self::NearSpeed);
    type.Field("FarSpeed", &Self::FarSpeed);
    type.Field("RegularCamera", &Self::RegularCamera);
    type.Field("BackGroundCamera", &Self::BackGroundCamera);
    type.Field("ForegroundNearTexture", &Self::ForegroundNearTexture);
    type.Field("ForegroundFarTexture", &Self::ForegroundFarTexture);
}

void ScrollingEffect::OnStart() {
    originPos = Camera::Main()->GetNode().Position().x;
}

std::shared_ptr<Material> ScrollingEffect::PreparePass() {
    deltaPos = Camera::Main()->GetNode().Position().x - originPos;
    const std::shared_ptr<Material> pass = material();
    if (pass) {
        // The shader reads the sliding pictures at their finest level alone, as their seam needs,
        // so smaller levels would be kept on the device for nothing. Set before each is drawn.
        for (const std::shared_ptr<Texture>& picture :
             {ForegroundNearTexture, ForegroundFarTexture}) {
            if (picture && picture->filter == Texture::Filter::Mipmapped) {
                picture->filter = Texture::Filter::Linear;
            }
        }
        pass->SetFloat("_NearOffset", deltaPos * NearSpeed);
        pass->SetFloat("_FarOffset", deltaPos * FarSpeed);
        pass->SetTexture("_ForegroundNearTexture", ForegroundNearTexture);
        pass->SetTexture("_ForegroundFarTexture", ForegroundFarTexture);
        pass->SetTexture("_RegularTexture", PictureOf(RegularCamera));
        pass->SetTexture("_BackGroundTexture", PictureOf(BackGroundCamera));
    }
    return pass;
}

}  // namespace world
