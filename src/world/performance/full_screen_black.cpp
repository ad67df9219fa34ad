/*
 * Holds the cover's "_Phase" at 1 from the start, and tweens it to 0 over fadeTime on Invoke. Both
 * reach the material through Cover, where IsUI decides whether the node must carry an Image or a
 * SpriteRenderer.
 */
#include "world/performance/full_screen_black.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace world {

REGISTER_COMPONENT(FullScreenBlack);

void FullScreenBlack::Describe(TypeInfo<FullScreenBlack>& type) {
    type.Field("fadeTime", &FullScreenBlack::fadeTime);
    type.Field("IsUI", &FullScreenBlack::IsUI);
    type.Operation("Invoke", &FullScreenBlack::Invoke);
}

Material& FullScreenBlack::Cover() const {
    return IsUI ? GetNode().GetComponent<Image>()->OwnMaterial()
                : GetNode().GetComponent<SpriteRenderer>()->OwnMaterial();
}

void FullScreenBlack::OnStart() {
    Cover().SetFloat("_Phase", 1);
}

void FullScreenBlack::Invoke() {
    // Starts from the phase as it stands, so a second call goes on from there and does not jump
    // back to 1.
    TweenBetween(this, Cover().GetFloat("_Phase"), 0, fadeTime,
                 [this](float phase) { Cover().SetFloat("_Phase", phase); });
}

}  // namespace world
