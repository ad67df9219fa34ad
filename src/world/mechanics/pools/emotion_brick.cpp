/*
 * Draws a two-coloured bar and shapes a polygon collider for either colour, both split at the red
 * share. SetPosition is the way in: it stores the share, rebuilds the line, the knob and the
 * colliders, and tells the shader where the colours meet. Physics steps and collisions both watch
 * for the figure landing on a bare knob, which throws it off to one side. Hide takes away the look
 * and the colliders together, while Appear and Solidify bring them back in two steps.
 */
#include "world/mechanics/pools/emotion_brick.h"

#include "engine/animation/tweens.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/needs/assets.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float LeastSpacing = 0.1f;
constexpr float BounceSpeed = 2;
constexpr float BounceSeconds = 0.5f;
constexpr int ShownOrder = 5;
constexpr int HiddenOrder = -1;

// A divide of 0.3 with a blend of 0.1 gives red up to 0.2, a blend up to 0.4 and black from there.
// At exactly 0 or 1 a single key colours the whole bar, as the blend would otherwise leave a trace
// of the other colour at the end.
std::vector<Gradient::ColorKey> ColorKeys(float divide, float blend) {
    constexpr Color red = ColorManager::REDCOLOR;
    constexpr Color black = ColorManager::BLACKCOLOR;
    if (divide == 0 || divide == 1) {
        return {{0, divide == 0 ? black : red}};
    }
    return {{0, red}, {Clamp01(divide - blend), red}, {Clamp01(divide + blend), black}, {1, black}};
}

// Takes its parameters by value, because the routine goes on after the call that started it has
// returned. The controls are off for half a second, counted in physics steps.
Routine Bounce(Ref<Player> player, float sideways) {
    player->playerRigidbody->Velocity = {sideways, -BounceSpeed};
    player->SetCanControl(false);
    for (float time = 0; time < BounceSeconds; time += Time::StepLength) {
        // A figure that stands sets its own speed, and would stay balanced on the knob.
        if (player->IsStand()) {
            player->GetNode().Translate({sideways * Time::StepLength, 0});
        }
        co_await NextPhysicsStep();
    }
    player->SetCanControl(true);
}

}  // namespace

REGISTER_COMPONENT(EmotionBrick);

void EmotionBrick::Describe(TypeInfo<EmotionBrick>& type) {
    type.Base<ColoredPlatform>();
    type.Field("DividePosition", &EmotionBrick::DividePosition).Within(0, 1);
    type.Field("Width", &EmotionBrick::Width).AtLeast(0.05);
    type.Field("Length", &EmotionBrick::Length).AtLeast(0);
    type.Field("GradientSharpness", &EmotionBrick::GradientSharpness).Within(0, 1);
    type.Field("lineRenderer", &EmotionBrick::lineRenderer);
    type.Field("spriteRenderer", &EmotionBrick::spriteRenderer);
    type.Field("RedCollider", &EmotionBrick::RedCollider);
    type.Field("BlackCollider", &EmotionBrick::BlackCollider);
    type.Field("ColliderMixer", &EmotionBrick::ColliderMixer);
    type.Field("ColliderMixerInsertLength", &EmotionBrick::ColliderMixerInsertLength);
    type.Operation("SetPosition", &EmotionBrick::SetPosition);
    type.Operation("SetBrick", &EmotionBrick::SetBrick);
    type.Operation("Appear", &EmotionBrick::Appear);
    type.Operation("Hide", &EmotionBrick::Hide);
}

void EmotionBrick::OnCreate() {
    if (lineRenderer) {
        lineRenderer->SetMaterial(The<Assets>().LoadMaterial("EmotionBrickMat"));
        Material& material = lineRenderer->OwnMaterial();
        // A longer bar gets a smaller value: at a Length of 4 it is a quarter of what the material
        // holds.
        material.SetFloat("_NoiseLayer", material.GetFloat("_NoiseLayer") / Length);
        material.SetFloats("_Size", {Length, Width});
    }
    SetPosition(DividePosition);
}

void EmotionBrick::SetPosition(float value) {
    DividePosition = value;
    SetBrick();
    if (lineRenderer) {
        lineRenderer->OwnMaterial().SetFloat("_DividePoint", value);
    }
}

void EmotionBrick::SetBrick() {
    if (lineRenderer) {
        SetValue();
    }
    SetCollider();
}

void EmotionBrick::SetValue() {
    lineRenderer->Width = Width;
    lineRenderer->Points.resize(PositionsNum + 1);
    for (int i = 0; i <= PositionsNum; ++i) {
        // Keeps the meeting point of the colours at x = 0, on the knob. With a Length of 4 and a
        // share of 0.25 the 41 points run from -1 to 3, 0.1 apart. Multiplying by Length first
        // makes the division one of floats; i / PositionsNum alone would be 0 up to the last
        // point.
        lineRenderer->Points[i] = {Length * i / PositionsNum - Length * DividePosition, 0};
    }
    lineRenderer->ColorGradient.colorKeys = ColorKeys(DividePosition, GradientSharpness);
    spriteRenderer->SetSize(Vec2(Width));
    GetNode().GetComponent<CircleCollider>()->SetRadius(Width / 2);
}

void EmotionBrick::SetCollider() {
    // A spacing of 0 would keep the inner loop of Subdivided from ending, so below the least
    // spacing the colliders stay as they are.
    if (ColliderMixer && ColliderMixerInsertLength < LeastSpacing) {
        return;
    }
    // For a Length of 4 and a share of 0.25, red covers -1 to 0 and black 0 to 3.
    const float left = -Length * DividePosition;
    const float right = Length * (1 - DividePosition);
    const float top = Width / 2;
    BlackCollider->SetPoints(Subdivided({{0, top}, {0, -top}, {right, -top}, {right, top}}));
    RedCollider->SetPoints(Subdivided({{0, top}, {left, top}, {left, -top}, {0, -top}}));
}

// An edge of length 1 with a spacing of 0.4 gets points at 0, 0.4 and 0.8; its end is the first
// point of the next edge, and the last edge closes back to the first corner. An edge of no length,
// as at a share of 0 or 1, adds just its corner and is not normalized.
std::vector<Vec2> EmotionBrick::Subdivided(const std::vector<Vec2>& corners) const {
    if (!ColliderMixer) {
        return corners;
    }
    std::vector<Vec2> points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        points.push_back(corners[i]);
        for (int step = 1; step * ColliderMixerInsertLength < glm::length(edge); ++step) {
            points.push_back(corners[i] + Normalized(edge) * (step * ColliderMixerInsertLength));
        }
    }
    return points;
}

void EmotionBrick::OnStart() {
    player = Player::Find();
}

void EmotionBrick::OnPhysicsStep() {
    // The figure feels for ground a little below its feet, so it often lands without a collision.
    const bool wasUnderfoot = std::exchange(isUnderfoot, IsKnobUnderfoot());
    // Acts on the step of arrival, so that standing on does not set off a bounce at each step.
    if (isUnderfoot && !wasUnderfoot) {
        BounceIfBare();
    }
}

void EmotionBrick::OnCollisionEnter(const Collision& collision) {
    if (Player::IsTagged(collision.other) &&
        collision.contacts.front().point.y > GetNode().Position().y) {
        BounceIfBare();
    }
}

bool EmotionBrick::IsKnobUnderfoot() const {
    // The player is unset until OnStart, and a hidden brick has its circle switched off.
    if (!player || !player->IsStand() || !GetNode().GetComponent<CircleCollider>()->IsEnabled()) {
        return false;
    }
    const Vec2 toFeet =
        player->GetNode().Position() + player->downOverlapOffset - GetNode().Position();
    // Measures from the knob's centre to the nearest point of the box at the feet. With feet at
    // (0.3, 0.25), a box of 0.4 by 0.1 and a Width of 0.6, the gap is (0.1, 0.2), about 0.22 long,
    // which is within the radius of 0.3.
    const Vec2 gap = glm::max(glm::abs(toFeet) - player->downOverlapSize / 2.0f, Vec2(0));
    return toFeet.y > 0 && glm::length(gap) < Width / 2;
}

void EmotionBrick::BounceIfBare() {
    // A landing may be noticed by the physics step and by the collision, and the check on bouncing
    // keeps the second from starting another routine.
    if (!player || !bouncing.IsDone() || !IsKnobBare()) {
        return;
    }
    const bool isLeft = player->GetNode().Position().x < GetNode().Position().x;
    // The figure's own routine, so that it gets its controls back whatever becomes of the brick.
    bouncing = player->Start(Bounce(player, isLeft ? -BounceSpeed : BounceSpeed));
}

bool EmotionBrick::IsKnobBare() const {
    // The remainder treats half turns as level: 180 gives 0, while 90 stays 90. The tolerance lets
    // small rounding errors pass, so 179.995 is level too.
    const bool isTurned = std::abs(std::remainder(GetNode().Rotation(), 180.0f)) > 0.01f;
    const ColorType zone = ColorManager::Instance->PositionColor(GetNode().Position());
    // At a share of 0 or 1 the bar has one colour, and where the zone has the same one the knob
    // counts as bare. The comparison is exact, so a bar still sliding towards either end does not
    // count yet.
    return isTurned || (DividePosition == 0 && zone == ColorType::Black) ||
           (DividePosition == 1 && zone == ColorType::Red);
}

void EmotionBrick::Appear(float duration) {
    TweenMaterialFloat(lineRenderer, "_DisappearAmount", 0, duration);
    TweenColor(spriteRenderer, Color::White(), duration);
}

void EmotionBrick::Solidify() {
    // Appear leaves the line at the order Hide gave it, so it moves to the front here, together
    // with the return of the colliders.
    lineRenderer->SortingOrder = ShownOrder;
    SetCollidersEnabled(true);
}

void EmotionBrick::Hide() {
    // A fade still under way would go on to overwrite the values set below.
    KillTweens(lineRenderer);
    KillTweens(spriteRenderer);
    lineRenderer->OwnMaterial().SetFloat("_DisappearAmount", 1);
    lineRenderer->SortingOrder = HiddenOrder;
    spriteRenderer->SetColor(Color::White().WithAlpha(0));
    SetCollidersEnabled(false);
}

void EmotionBrick::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : GetNode().GetComponentsInChildren<Collider>()) {
        collider->SetEnabled(value);
    }
}

}  // namespace world
