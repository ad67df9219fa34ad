/*
 * Drives a beam's sprite and its shader from a few fields. Appear and Disappear only move
 * AppearAmount, which OnFrame hands to the material in each frame. While following is on, Aim
 * turns and stretches the sprite towards the figure; Expand ends that and leaves the sprite to its
 * tweens.
 */
#include "world/effects/spotlights/spot_light_controller.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/effects/spotlights/beam.h"

namespace world {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(SpotLightController);

void SpotLightController::Describe(TypeInfo<SpotLightController>& type) {
    using Self = SpotLightController;
    type.Field("AppearAmount", &Self::AppearAmount);
    type.Field("ExpandTime", &Self::ExpandTime);
    type.Field("ExpandSize", &Self::ExpandSize);
    type.Field("ExpandCurve", &Self::ExpandCurve);
    type.Field("PlayerTransform", &Self::PlayerTransform);
    type.Field("IsEaseFollowPlayer", &Self::IsEaseFollowPlayer);
    type.Operation("Appear", &Self::Appear);
    type.Operation("Disappear", &Self::Disappear);
    type.Operation("Expand", &Self::Expand);
}

void SpotLightController::OnStart() {
    spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    // The rotation given in the scene is the beam's rest position: Aim adds its tilt to it, and
    // Expand swings back to it.
    baseAngle = GetNode().Rotation();
}

void SpotLightController::OnFrame() {
    Material& material = spriteRenderer->OwnMaterial();
    material.SetFloat("_AppearAmount", AppearAmount);
    // The noise repeats in step with the sprite's size, so that it does not stretch with the beam:
    // a size of 2 by 10 tiles it 2 by 10 times, with no offset.
    material.SetVector("_NoiseTexture_ST", {spriteRenderer->Size(), 0, 0});
    if (IsEaseFollowPlayer) {
        Aim();
    }
}

void SpotLightController::Aim() {
    const Vec2 light = GetNode().Position();
    // The figure as it is drawn, which glides between physics steps.
    const Vec2 figure = PlayerTransform->DrawnMatrix().origin;
    // For a light at (0, 5) and a figure at (3, 1), the tilt is about 36.9 degrees and the length
    // is 5 + 5 = 10.
    GetNode().SetRotation(baseAngle + BeamTilt(light, figure));
    spriteRenderer->SetSize({spriteRenderer->Size().x, BeamLength(light, figure)});
}

void SpotLightController::Appear() {
    TweenField(this, &SpotLightController::AppearAmount, 1, FadeSeconds);
}

void SpotLightController::Disappear() {
    TweenField(this, &SpotLightController::AppearAmount, 0, FadeSeconds);
}

void SpotLightController::Expand() {
    TweenMaterialFloat(spriteRenderer, "_RadiusBoundary", 1, ExpandTime).SetEase(ExpandCurve);
    TweenMaterialFloat(spriteRenderer, "_EdgeBoundary", 0.5f, ExpandTime).SetEase(ExpandCurve);
    // The swing takes half the time of the widening, so the beam is back at rest while it still
    // grows.
    TweenRotation(GetNode(), baseAngle, ExpandTime / 2);
    TweenProperty(spriteRenderer, &SpriteRenderer::Size, &SpriteRenderer::SetSize,
                  {ExpandSize, spriteRenderer->Size().y}, ExpandTime);
    // Otherwise Aim would set the rotation and length anew in each frame, against the tweens
    // above.
    IsEaseFollowPlayer = false;
}

}  // namespace world
