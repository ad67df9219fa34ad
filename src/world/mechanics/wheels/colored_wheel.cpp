/*
 * Builds a wheel from one paddle template and turns it with tweens on its node. Rotate refuses a
 * busy or stuck wheel, then AimFrom sets the target and TurnToTarget starts the tween. While
 * isPlaying is set, OnFrame watches the detectors, and a hit starts Rewind, which pauses the tween
 * and sends it back. A turn therefore closes through OnComplete or OnRewind, and both call EndTurn
 * to clear the state. ForceRotate does not set isPlaying, and OnFrame starts a rewind only when it
 * is set.
 */
#include "world/mechanics/wheels/colored_wheel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/paddle.h"
#include "world/mechanics/wheels/stuck_collider.h"
#include "world/mechanics/wheels/wheel_audio.h"
#include "world/mechanics/wheels/wheel_axis.h"
#include "world/needs/sounds.h"

namespace world {
namespace {

constexpr float QuarterTurn = 90;
constexpr float StuckSeconds = 0.3f;
constexpr float AppearSeconds = 1;
constexpr float AppearTurn = 45;

// Setting 0 first makes the fade begin from nothing, even for a sprite that is fully visible.
void FadeIn(Ref<SpriteRenderer> sprite, float duration) {
    sprite->SetAlpha(0);
    TweenAlpha(sprite, 1, duration);
}

}  // namespace

REGISTER_COMPONENT(ColoredWheel);

void ColoredWheel::Describe(TypeInfo<ColoredWheel>& type) {
    type.Base<ColoredPlatform>();
    type.Field("paddleColors", &ColoredWheel::paddleColors);
    type.Field("PaddlePrefab", &ColoredWheel::PaddlePrefab);
    type.Field("Duration", &ColoredWheel::Duration).AtLeast(0.05);
    type.Field("HorizontalReverse", &ColoredWheel::HorizontalReverse);
    type.Field("DisappearOnAwake", &ColoredWheel::DisappearOnAwake);
    type.Query("targetRotation", &ColoredWheel::targetRotation);
    type.Query("isPlaying", &ColoredWheel::isPlaying);
    type.Query("isRewinding", &ColoredWheel::isRewinding);
    type.Query("IsStuck", &ColoredWheel::IsStuck);
    type.Operation("Rotate", &ColoredWheel::Rotate);
    type.Operation("RotateCycle", &ColoredWheel::RotateCycle);
    type.Operation("ForceRotate", &ColoredWheel::ForceRotate);
    type.Operation("SetAxis", &ColoredWheel::SetAxis);
    type.Operation("UpdatePaddleState", &ColoredWheel::UpdatePaddleState);
    type.Operation("Appear", &ColoredWheel::Appear);
    type.Operation("Disappear", &ColoredWheel::Disappear);
    type.Operation("FadeAppear", &ColoredWheel::FadeAppear);
}

void ColoredWheel::OnLoad() {
    // AddPaddle treats whatever is not Black as red, so a Grey entry would pass unnoticed. It also
    // reads four entries, which a shorter list would not have.
    if (paddleColors.size() != SIZE || std::ranges::count(paddleColors, ColorType::Grey) > 0) {
        throw std::invalid_argument("paddleColors must be four of Red and Black");
    }
    FindParts();
    for (int index = 0; PaddlePrefab && index < SIZE; ++index) {
        AddPaddle(index);
    }
    wheelAxis = GetNode().GetComponentInChildren<WheelAxis>();
    // Collected after the paddles are made, so that FadeAppear reaches their sprites too.
    spriteRenderers = GetNode().GetComponentsInChildren<SpriteRenderer>();
    targetRotation = GetNode().Rotation();
}

void ColoredWheel::AddPaddle(int index) {
    const bool isBlack = paddleColors[index] == ColorType::Black;
    const Ref<Node> group = isBlack ? BlackParts : RedParts;
    const Ref<Node> blade = PaddlePrefab->Instantiate(group);
    // Index 1 lands at -90, which brings a blade that points left to the top. Mirrored, it lands
    // at 180 + 90 = 270, also the top, but index 0 then sits on the right at 180.
    blade->SetLocalRotation(HorizontalReverse ? 180 + index * QuarterTurn : -index * QuarterTurn);
    blade->GetComponent<SpriteRenderer>()->OwnMaterial().SetFloat("_IsBlack", isBlack);
    paddles.push_back(blade->GetComponent<Paddle>());
    // An even number of quarters lies flat: 180 / 90 = 2 does, while -90 / 90 = -1 leaves a
    // remainder and stands. Rounding absorbs small errors in the angle.
    paddles.back()->IsHorizontal = std::lround(blade->Rotation() / QuarterTurn) % 2 == 0;

    // Only a group's own children turn solid and pass-through, and the detector must do as its
    // paddle does.
    const Ref<StuckCollider> detector = blade->GetComponentInChildren<StuckCollider>();
    detector->GetNode().SetParentKeepingPlace(group);
    detector->coloredWheel = this;
    stuckColliders.push_back(detector);
}

void ColoredWheel::OnStart() {
    if (DisappearOnAwake) {
        Disappear();
    }
}

void ColoredWheel::Rotate(int direction) {
    const double now = The<Time>().Now();
    // The time alone is not enough, since a turn that pauses and rewinds can outlast Duration.
    // isPlaying covers that case.
    if (now <= lastRotateTime + Duration || isPlaying) {
        return;
    }
    // Stamped before the stuck test, so a request that a stuck wheel refuses also starts the wait.
    lastRotateTime = now;
    if (IsStuck()) {
        return;
    }
    const float previousTarget = targetRotation;
    AimFrom(GetNode().Rotation(), direction);
    isPlaying = true;
    TurnToTarget()
        .OnComplete([this] {
            UpdatePaddleState();
            // Only a completed turn changes the side. After a rewind, RotateCycle tries the same
            // direction again.
            cycle = !cycle;
            EndTurn();
        })
        .OnRewind([this, previousTarget] {
            // The wheel is back where it began, so the target must go back too, or a later
            // ForceRotate would count from an angle never reached.
            targetRotation = previousTarget;
            EndTurn();
        });
}

void ColoredWheel::ForceRotate(int direction) {
    // Counts from the target and not from the present angle. A call at -30 on the way to -90 aims
    // at -180, where the present angle would give a crooked -120.
    AimFrom(targetRotation, direction);
    TurnToTarget()
        .OnComplete([this] {
            UpdatePaddleState();
            EndTurn();
        })
        .OnRewind([this] { EndTurn(); });
}

void ColoredWheel::AimFrom(float angle, int direction) {
    targetRotation = angle - direction * QuarterTurn;
    // Full turns fold back to 0: -270 less a quarter is -360, the same angle as 0.
    if (std::fmod(targetRotation, 360.0f) == 0) {
        targetRotation = 0;
    }
}

Tween ColoredWheel::TurnToTarget() {
    return TweenRotation(GetNode(), targetRotation, Duration).SetEase(Ease::OutSine).EndWith(this);
}

void ColoredWheel::EndTurn() {
    // Both flags must be cleared first, because SetAxis ignores a request to put out the light
    // while either is set.
    isPlaying = false;
    isRewinding = false;
    SetAxis(false);
}

bool ColoredWheel::IsStuck() const {
    return std::ranges::any_of(stuckColliders, [](auto detector) { return detector->IsStuck; });
}

void ColoredWheel::OnFrame() {
    // Without the isRewinding test, each frame in contact would start another Rewind.
    if (isPlaying && !isRewinding && IsStuck()) {
        isRewinding = true;
        Start(Rewind());
    }
}

Routine ColoredWheel::Rewind() {
    if (const Ref<WheelAudio> audio = The<Scenes>().FindComponent<WheelAudio>()) {
        audio->SetStuckFlag(true);
    }
    PauseTweens(GetNode());
    // The wheel holds still for this moment before it turns back. isRewinding stays set until
    // OnRewind reaches EndTurn.
    co_await Seconds(StuckSeconds);
    SmoothRewindTweens(GetNode());
}

void ColoredWheel::OnDisable() {
    // The routine ends with the node, and would leave the turn paused for good.
    if (isRewinding) {
        SmoothRewindTweens(GetNode());
    }
}

void ColoredWheel::SetAxis(bool value) {
    // Turning on needs only an axis; turning off also needs the wheel at rest and PlayerInOperator
    // false. A refused request is not remembered, but EndTurn asks again when a turn closes.
    if (wheelAxis && (value || !(isPlaying || isRewinding || PlayerInOperator))) {
        wheelAxis->SetAxisActive(value);
    }
}

void ColoredWheel::UpdatePaddleState() {
    for (const Ref<Paddle>& paddle : paddles) {
        paddle->ReverseHorizontalState();
    }
}

void ColoredWheel::Appear() {
    Node& node = GetNode();
    node.SetActive(true);
    // The resting angle is read before the node is set back. A wheel at 0 jumps to -45 and swings
    // up to 0, without touching targetRotation or isPlaying.
    const float rest = node.Rotation();
    node.SetRotation(rest - AppearTurn);
    TweenRotation(node, rest, AppearSeconds);
    for (const Ref<Paddle>& paddle : paddles) {
        const Ref<SpriteRenderer> sprite = paddle->GetNode().GetComponent<SpriteRenderer>();
        sprite->OwnMaterial().SetFloat("_AppearAmount", 0);
        TweenMaterialFloat(sprite, "_AppearAmount", 1, AppearSeconds);
    }
    if (wheelAxis) {
        for (const auto& sprite : wheelAxis->GetNode().GetComponents<SpriteRenderer>()) {
            FadeIn(sprite, AppearSeconds);
        }
    }
    PlayEffect("Wheel_Appear");
}

// Changes only the alpha, so a hidden wheel's node must be made active by the caller.
void ColoredWheel::FadeAppear(float duration) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        FadeIn(sprite, duration);
    }
}

}  // namespace world
