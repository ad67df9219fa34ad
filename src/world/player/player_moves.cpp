// The figure's scripted moves and fades.

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "world/player/player.h"
#include "world/player/stand.h"

namespace world {
namespace {

constexpr int ShadowOrder = 15;

// Linear, so that the figure keeps an even speed, and advanced on physics steps.
Tween Glide(Node& node, float x, float duration) {
    return TweenX(node, x, duration).SetEase(Ease::Linear).OnPhysicsSteps();
}

}  // namespace

// Returns the flags as they were before they are switched off; the caller must hand them to
// GiveBack when its move ends. A target at the figure's own x turns it to the right.
Player::Controls Player::TakeControlsFacing(float x) {
    const Controls controls{CanHorizontalControl(), CanJump()};
    SetFaceLeft(x < GetNode().Position().x);
    SetCanWalkAndJump(false);
    return controls;
}

void Player::GiveBack(Controls controls) {
    movingforceControl = false;
    SetCanHorizontalControl(controls.canWalk);
    SetCanJump(controls.canJump);
}

// Called again on each update of a glide, so that both settings hold for the whole move even if
// something else changes them.
void Player::ShowScriptedWalk() {
    movingforceControl = true;
    animator->SetBool("IsMoving", true);
}

void Player::MoveXTo(float x, std::function<void()> onComplete, bool autoDuration, float duration) {
    const Controls controls = TakeControlsFacing(x);
    ShowScriptedWalk();
    if (autoDuration) {
        // A distance of 6 at a moveSpeed of 3 takes 2 seconds, and this replaces the duration
        // passed in.
        duration = std::abs(GetNode().Position().x - x) / moveSpeed;
    }
    Glide(GetNode(), x, duration)
        .OnUpdate([this] { ShowScriptedWalk(); })
        .OnComplete([this, controls, onComplete = std::move(onComplete)] {
            // Control is back before the callback runs, so the callback may start another move
            // without this one undoing its hold.
            GiveBack(controls);
            if (onComplete) {
                onComplete();
            }
        });
}

void Player::JumpTo(float x) {
    const Controls controls = TakeControlsFacing(x);
    // Only a standing figure takes off. In any other state it just glides to x.
    if (const Ref<Stand> stand = currentState.As<Stand>()) {
        stand->Jump();
    }
    Glide(GetNode(), x, DropTime()).OnComplete([this, controls] { GiveBack(controls); });
}

void Player::AccelerateAutoMoveX(float x, float accelerateDuration, float maxSpeed) {
    Start(AccelerateSteps(x, accelerateDuration, maxSpeed));
}

Routine Player::AccelerateSteps(float x, float accelerateDuration, float maxSpeed) {
    const Controls controls = TakeControlsFacing(x);
    const float direction = FaceLeft() ? -1 : 1;
    const float usualSpeed = moveSpeed;
    // Speed grows by 1 in each accelerateDuration seconds: from 1 to 3 at 0.3 takes about 0.6
    // seconds. The loop does not look at x, and a figure already fast enough skips it.
    while (moveSpeed < maxSpeed) {
        GetNode().Translate({direction * moveSpeed * Time::StepLength, 0});
        ShowScriptedWalk();
        moveSpeed += Time::StepLength / accelerateDuration;
        co_await NextPhysicsStep();
    }
    // Multiplying by direction makes the distance positive while x still lies ahead, on either
    // side. At speed 3, 6 units ahead give 2 seconds, and 3 units too far give -1. It must be
    // worked out before moveSpeed is put back.
    const float secondsLeft = (x - GetNode().Position().x) * direction / moveSpeed;
    moveSpeed = usualSpeed;
    // The run-up has already passed x, so the figure stays where it is and gets its controls back.
    if (secondsLeft < 0) {
        GiveBack(controls);
    } else {
        Glide(GetNode(), x, secondsLeft)
            .OnUpdate([this] { ShowScriptedWalk(); })
            .OnComplete([this, controls] { GiveBack(controls); });
    }
}

void Player::FadeAppear(float duration) {
    spriteRenderer->SetAlpha(0);
    TweenAlpha(spriteRenderer, 1, duration);
}

void Player::FadeOut(float duration) {
    TweenAlpha(spriteRenderer, 0, duration);
}

void Player::FadeToShadow(float duration) {
    const Ref<SpriteRenderer> shadow =
        spriteRenderer->GetNode().CreateChild("Shadow").AddComponent<SpriteRenderer>();
    shadow->SetSprite(shadowSprite);
    shadow->SortingOrder = ShadowOrder;
    shadow->SetAlpha(0);
    animator->SetEnabled(false);
    // Swapped while the animator is off, so the new controller takes over only when the fade is
    // done.
    animator->SetController(shadowAnimator);

    TweenAlpha(spriteRenderer, 0, duration);
    TweenAlpha(shadow, 1, duration).OnComplete([this, shadow] {
        animator->SetEnabled(true);
        // The figure's own sprite has faded to 0 by now; full alpha lets it take over from the
        // child, whose colour is read before it is destroyed.
        spriteRenderer->SetColor(shadow->GetColor().WithAlpha(1));
        shadow->GetNode().Destroy();
    });
}

}  // namespace world
