/*
 * Drives a disc's distortion and visibility through two material values, and its colour once it
 * has appeared. Appear and Disappear tween the same two values towards opposite ends.
 */
#include "world/mechanics/pills/blue_round.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(BlueRound);

void BlueRound::Describe(TypeInfo<BlueRound>& type) {
    type.Field("MaxDistortion", &BlueRound::MaxDistortion);
    type.Field("Duration", &BlueRound::Duration);
    type.Field("ColorChangeDuration", &BlueRound::ColorChangeDuration);
    type.Field("DisappearOnAwake", &BlueRound::DisappearOnAwake);
    type.Field("FinalBlueColor", &BlueRound::FinalBlueColor);
    type.Operation("Appear", &BlueRound::Appear);
    // Disappear is overloaded, so its bare address would be ambiguous; each lambda picks one form,
    // and the two differ in whether they take a duration.
    type.Operation(
        "Disappear", +[](BlueRound& round) { round.Disappear(); });
    type.Operation(
        "Disappear", +[](BlueRound& round, float duration) { round.Disappear(duration); });
}

void BlueRound::OnLoad() {
    // Fetched on load, because OnStart may already need it for Disappear.
    sprite = GetNode().GetComponent<SpriteRenderer>();
}

void BlueRound::OnStart() {
    if (DisappearOnAwake) {
        Disappear(0);
    }
}

void BlueRound::Appear() {
    GetNode().SetActive(true);
    TweenMaterialFloat(sprite, "_DistortStrength", 0, Duration);
    // The colour starts to change when this tween completes. The callback holds this component, so
    // the tween is tied to it.
    TweenMaterialFloat(sprite, "_AppearAmount", 1, Duration).EndWith(this).OnComplete([this] {
        TweenColor(sprite, FinalBlueColor, ColorChangeDuration);
    });
}

void BlueRound::Disappear(float duration) {
    TweenMaterialFloat(sprite, "_DistortStrength", MaxDistortion, duration);
    TweenMaterialFloat(sprite, "_AppearAmount", 0, duration);
    GetNode().SetActive(false);
}

}  // namespace world
