/*
 * Moves this node, and with it the figure and platform, by tweens or by the user's push, and moves
 * the figure alone for the wave and the float. The figure's Player is looked up once in OnStart,
 * and OnFrame and PlayerSpeedToZero rely on it. The float is a routine without an end, so its
 * handle is kept to stop it.
 */
#include "world/player/player_controller.h"

#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/performance/sprite_appearable.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float AlignSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::Describe(TypeInfo<PlayerController>& type) {
    using Self = PlayerController;
    type.Field("PlayerTransform", &Self::PlayerTransform);
    type.Field("PlatformTransform", &Self::PlatformTransform);
    type.Field("AppearTime", &Self::AppearTime);
    type.Field("DisappearOnAwake", &Self::DisappearOnAwake);
    type.Field("TargetPos", &Self::TargetPos);
    type.Field("MoveTime", &Self::moveTime);
    type.Field("WaveUpTime", &Self::WaveUpTime);
    type.Field("WaveDownTime", &Self::WaveDownTime);
    type.Field("WaveDownCurve", &Self::WaveDownCurve);
    type.Field("PlayerFloatCurve", &Self::PlayerFloatCurve);
    type.Field("PlayerFloatCycle", &Self::PlayerFloatCycle);
    type.Field("IsControlWithPlatform", &Self::isControlWithPlatform);
    type.Operation("Appear", &Self::Appear);
    type.Operation("Disappear", &Self::Disappear);
    type.Operation("SmoothMove", &Self::SmoothMove);
    type.Operation("PlayerWaveUpAndDown", &Self::PlayerWaveUpAndDown);
    type.Operation("UnBindPlayer", &Self::UnBindPlayer);
    type.Operation("PlayerSpeedToZero", &Self::PlayerSpeedToZero);
    type.Operation("PlayerFloat", &Self::PlayerFloat);
    type.Operation("StopPlayerFloat", &Self::StopPlayerFloat);
}

void PlayerController::OnStart() {
    if (DisappearOnAwake) {
        // Disappear uses only the two nodes, so it can run before player is set.
        Disappear();
    }
    player = PlayerTransform->GetComponent<Player>();
}

void PlayerController::OnFrame() {
    if (!isControlWithPlatform) {
        return;
    }
    const float push = player->inputDetector.HorizontalRawRealValue();
    // A push to the left is dropped, so the ride never goes back. At a push of 1, a moveSpeed of 3
    // and a frame of 0.02 seconds, the node moves by 0.06.
    if (push > 0) {
        GetNode().Translate({push * player->moveSpeed * The<Time>().Delta(), 0});
    }
}

Ref<SpriteRenderer> PlayerController::Figure() const {
    return PlayerTransform->GetComponentInChildren<SpriteRenderer>();
}

Ref<SpriteAppearable> PlayerController::Platform() const {
    return PlatformTransform->GetComponent<SpriteAppearable>();
}

void PlayerController::Appear() {
    PlayerTransform->SetActive(true);
    PlatformTransform->SetActive(true);
    TweenAlpha(Figure(), 1, AppearTime);
    // The platform gets its duration before it is told to appear, so that it fades in step with
    // the figure.
    Platform()->Duration = AppearTime;
    Platform()->Appear();
}

void PlayerController::Disappear() {
    PlayerTransform->SetActive(false);
    // The figure goes at once, without a fade. Its alpha is left at 0 so that the next Appear has
    // something to fade up from.
    Figure()->SetAlpha(0);
    Platform()->Disappear();
}

void PlayerController::SmoothMove() {
    TweenPosition(GetNode(), TargetPos, moveTime);
}

void PlayerController::PlayerWaveUpAndDown(Ref<Node> target) {
    const Ref<Node> figure = PlayerTransform;
    // Both ends are read while the sequence is being built, before the figure has moved; that is
    // why the second tween leads back to where it started.
    Sequence(figure)
        .Append(TweenPosition(figure, target->Position(), WaveUpTime).SetEase(Ease::InOutCubic))
        .Append(TweenPosition(figure, figure->Position(), WaveDownTime).SetEase(WaveDownCurve));
}

void PlayerController::UnBindPlayer(Ref<Node> xAlignTarget) {
    // The figure is let go first, so that this node no longer carries it while it is being
    // straightened and aligned. Both tweens take AlignSeconds and run side by side.
    PlayerTransform->SetParentKeepingPlace(nullptr);
    TweenRotation(PlayerTransform, 0, AlignSeconds);
    TweenX(PlayerTransform, xAlignTarget->Position().x, AlignSeconds);
    Platform()->Disappear();
}

void PlayerController::PlayerSpeedToZero() {
    player->playerRigidbody->Velocity = Vec2(0);
}

void PlayerController::PlayerFloat() {
    // A second float beside the first could never be stopped.
    StopPlayerFloat();
    FloatCoroutine = Start(Float());
}

Routine PlayerController::Float() {
    // The place is read once and then kept here. Each frame writes it back whole, so while the
    // float runs, whatever else moves the figure is overwritten, in x too.
    Vec2 position = PlayerTransform->Position();
    float cycleTime = 0;
    while (true) {
        // Keeps the curve's argument within 0 to 1. The time beyond the cycle's end is dropped and
        // not carried into the next cycle.
        if (cycleTime > PlayerFloatCycle) {
            cycleTime = 0;
        }
        // Frames go on while the game is paused, and would carry the figure out of the view.
        if (The<Time>().Delta() > 0) {
            position.y += PlayerFloatCurve.Evaluate(cycleTime / PlayerFloatCycle);
        }
        PlayerTransform->SetPosition(position);
        cycleTime += The<Time>().Delta();
        co_await NextFrame();
    }
}

}  // namespace world
