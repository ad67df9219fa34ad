/*
 * Keeps the title readable against the sky by giving it the reverse of the colour manager's
 * current colour. It takes that colour when it starts and then fades along with each change the
 * manager announces.
 */
#include "shell/flow/choose_level_title.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "world/colour/color_manager.h"

namespace shell {
namespace {

using world::ColorManager;

Color InkOn(world::ColorType sky) {
    return ColorManager::ColorTypeToColor(ColorManager::ReverseColorType(sky));
}

}  // namespace

REGISTER_COMPONENT(ChooseLevelTitle);

void ChooseLevelTitle::Describe(TypeInfo<ChooseLevelTitle>& type) {
    type.Operation("SetColor", &ChooseLevelTitle::SetColor);
}

void ChooseLevelTitle::OnStart() {
    image = GetNode().GetComponent<Image>();
    if (const Ref<ColorManager> zones = ColorManager::Instance) {
        zones->OnSetColor.Add(this, &ChooseLevelTitle::SetColor);
        // The event reports only later changes, so the colour already in force is applied here,
        // without a fade.
        image->SetColor(InkOn(zones->colorType));
    }
}

void ChooseLevelTitle::SetColor(world::ColorType colorType, float fadeTime) {
    TweenColor(image, InkOn(colorType), fadeTime);
}

}  // namespace shell
