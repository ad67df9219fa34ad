/*
 * Applies one alpha to a whole list of images, either at once or as a fade of equal length for
 * each.
 */
#include "shell/input/joystick/image_group.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace shell {

REGISTER_COMPONENT(ImageGroup);

void ImageGroup::Describe(TypeInfo<ImageGroup>& type) {
    type.Field("images", &ImageGroup::images);
    type.Operation("SetAlpha", &ImageGroup::SetAlpha);
    type.Operation("SetAlphaFade", &ImageGroup::SetAlphaFade);
}

void ImageGroup::SetAlpha(float alpha) {
    for (const Ref<Image>& image : images) {
        // A fade still running would go on changing the alpha after it has been set here.
        KillTweens(image);
        image->SetAlpha(alpha);
    }
}

void ImageGroup::SetAlphaFade(float alpha, float duration) {
    for (const Ref<Image>& image : images) {
        TweenAlpha(image, alpha, duration);
    }
}

}  // namespace shell
