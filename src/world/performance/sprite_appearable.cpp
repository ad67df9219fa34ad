/*
 * Fades a sprite in to MaxAlpha on cue and hides it again, at once or by a fade. Appearing
 * activates the node before the tween starts, while a timed disappearance deactivates it only when
 * the tween is complete. The renderer is looked up in OnLoad because OnCreate may already hide the
 * sprite through it.
 */
#include "world/performance/sprite_appearable.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(SpriteAppearable);

void SpriteAppearable::Describe(TypeInfo<SpriteAppearable>& type) {
    using Self = SpriteAppearable;
    type.Field("DisappearOnAwake", &Self::DisappearOnAwake);
    type.Field("Duration", &Self::Duration);
    type.Field("MaxAlpha", &Self::MaxAlpha);
    type.Operation("Appear", &Self::Appear);
    type.Operation("MuteAppear", &Self::MuteAppear);
    // Disappear is overloaded, so a lambda for each form says which one is meant; the two
    // operations differ by their argument.
    type.Operation(
        "Disappear", +[](Self& self) { self.Disappear(); });
    type.Operation(
        "Disappear", +[](Self& self, float duration) { self.Disappear(duration); });
}

void SpriteAppearable::OnLoad() {
    spriteRenderer = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void SpriteAppearable::OnCreate() {
    if (DisappearOnAwake) {
        Disappear();
    }
}

void SpriteAppearable::Appear() {
    GetNode().SetActive(true);
    TweenAlpha(spriteRenderer, MaxAlpha, Duration);
}

void SpriteAppearable::Disappear() {
    // With the alpha at 0, the next Appear fades in from nothing.
    spriteRenderer->SetAlpha(0);
    GetNode().SetActive(false);
}

void SpriteAppearable::Disappear(float duration) {
    // The completion callback goes through `this`, so EndWith ties the tween to the component.
    TweenAlpha(spriteRenderer, 0, duration).EndWith(this).OnComplete([this] {
        GetNode().SetActive(false);
    });
}

}  // namespace world
