/*
 * Turns and stretches a shader-drawn round according to the player's x. OnStart measures the
 * sprite and reads the shader's proportions; OnFrame then works out the angle, or in StretchMode
 * the stretch, the noise and the place of the air wall. Once started, the mode changes through
 * SwitchMode, not by where the player stands. OnFrame fills the material before it works out new
 * values, so a new angle reaches the shader a frame later.
 */
#include "world/mechanics/grounds/rotate_ground.h"

#include "engine/animation/tweens.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/map_tool.h"

namespace world {
namespace {

/// How far past the middle the figure is when the air wall begins to give way.
constexpr float AirWallSlack = 1.12f;

}  // namespace

REGISTER_COMPONENT(RotateGround);

void RotateGround::Describe(TypeInfo<RotateGround>& type) {
    type.Field("MinAngle", &RotateGround::MinAngle);
    type.Field("BoundaryAngle", &RotateGround::BoundaryAngle);
    type.Field("MaxAngle", &RotateGround::MaxAngle);
    type.Field("StartOffsets", &RotateGround::StartOffsets);
    type.Field("EndOffsets", &RotateGround::EndOffsets);
    type.Field("BoundaryPointX", &RotateGround::BoundaryPointX);
    type.Field("SlowRotateCurve", &RotateGround::SlowRotateCurve);
    type.Field("FastRotateCurve", &RotateGround::FastRotateCurve);
    type.Field("MaxStretchAmount", &RotateGround::MaxStretchAmount);
    type.Field("MaxNoiseAmount", &RotateGround::MaxNoiseAmount);
    type.Field("AirWallTransform", &RotateGround::AirWallTransform);
    type.Field("StartMode", &RotateGround::StartMode);
    type.Operation("SwitchMode", &RotateGround::SwitchMode);
    type.Operation("AutoStretch", &RotateGround::AutoStretch);
}

void RotateGround::OnStart() {
    sprite = GetNode().GetComponent<SpriteRenderer>();
    const Material& material = sprite->OwnMaterial();
    const float height = sprite->Size().y;
    width = sprite->Size().x;
    // The shader's lengths are shares of the sprite's height: with a height of 4 and a
    // _RoundRadius of 0.25, the radius is 1.
    radius = material.GetFloat("_RoundRadius") * height;
    roundCenterOffset = {0, material.GetFloat("_DividePosition") * height};
    edgeCollider = GetNode().GetComponent<EdgeCollider>();
    curAngle = MaxAngle;
    PlayerTranform = The<Scenes>().FindByName("Player");
    curMode = StartMode;
    AirWallTransform->SetActive(false);
}

void RotateGround::OnFrame() {
    Material& material = sprite->OwnMaterial();
    material.SetFloat("_StretchAmount", curStretchAmount);
    material.SetFloat("_RotateAngle", curAngle);
    material.SetFloat("_NoiseAmount", curNoiseAmount);

    const float middle = GetNode().Position().x;
    const float leftEdge = middle - width / 2;
    const float playerX = PlayerTranform->Position().x;
    if (playerX < leftEdge) {
        return;
    }
    if (curMode == ChangeMode::SlowRotateMode) {
        // Falls from 1 to 0 on the way to the boundary. With the left edge at -5, the boundary at
        // -1 and offsets 1 and 0, a player at -2.5 gives 1.5 / (4 - 1) = 0.5.
        const float ahead = Share(BoundaryPointX - playerX, EndOffset(), BoundaryPointX - leftEdge);
        curAngle = Lerp(BoundaryAngle, MaxAngle, Clamp01(SlowRotateCurve.Evaluate(ahead)));
    } else if (curMode == ChangeMode::FastRotateMode) {
        const float ahead = Share(middle - playerX, EndOffset(), middle - BoundaryPointX);
        curAngle = Lerp(MinAngle, BoundaryAngle, Clamp01(FastRotateCurve.Evaluate(ahead)));
    } else if (curMode == ChangeMode::StretchMode) {
        Stretch(playerX - middle);
    }
}

// Meant for the first three modes: the offsets are read with at(), which throws for
// AutoStretchMode if the lists hold three entries.
float RotateGround::Share(float distance, float skipped, float length) const {
    return MapTool::Map(distance - skipped, 0, length - StartOffset() - EndOffset(), 0, 1, 0, 0,
                        false);
}

void RotateGround::Stretch(float pastMiddle) {
    const float share = Share(pastMiddle, StartOffset(), width / 2);
    if (share > preStretchAmount) {
        curStretchAmount = share * MaxStretchAmount;
        curNoiseAmount = share * MaxNoiseAmount;
        // With width 10 and radius 2 the wall goes from -1.5 to -6. At 3.06 past the middle the
        // share is (3.06 - 1.12) / (5 - 1.12) = 0.5, which puts it at -3.75.
        const float wallX = MapTool::Map(pastMiddle, 0, width / 2, -0.5f - radius / 2,
                                         -width / 2 - radius / 2, AirWallSlack, 0, false);
        AirWallTransform->SetLocalPosition({wallX, AirWallTransform->LocalPosition().y});
    }
    preStretchAmount = curStretchAmount;
}

void RotateGround::SwitchMode(int targetMode) {
    curMode = static_cast<ChangeMode>(targetMode);
    if (curMode == ChangeMode::StretchMode) {
        AirWallTransform->SetActive(true);
        // The ground becomes a flat line, as wide as the sprite and one radius below the round's
        // centre. It needs the sizes and the collider from OnStart, and leaving the mode does not
        // undo it.
        edgeCollider->SetPoints({roundCenterOffset + Vec2(-width / 2, -radius),
                                 roundCenterOffset + Vec2(width / 2, -radius)});
    }
}

void RotateGround::AutoStretch(float duration) {
    // The noise is left alone. In StretchMode OnFrame can write this same field, so the two would
    // compete.
    TweenField(this, &RotateGround::curStretchAmount, MaxStretchAmount, duration)
        .SetEase(Ease::Linear);
}

}  // namespace world
