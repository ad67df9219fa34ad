/*
 * Shakes a ball with random pushes whose strength follows the player's x, and tweens the size of
 * its sprite. OnFrame updates the strength and counts time until the next Shake, which restarts
 * the count.
 */
#include "world/mechanics/pills/ball.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {
namespace {

// Where the figure stands when the ball shakes at its set strength, and when it is still.
constexpr float FullStrengthX = 4.5f;
constexpr float StillX = 15;

}  // namespace

REGISTER_COMPONENT(Ball);

void Ball::Describe(TypeInfo<Ball>& type) {
    type.Field("StrengthMin", &Ball::StrengthMin);
    type.Field("StrengthMax", &Ball::StrengthMax);
    type.Field("Vibrato", &Ball::Vibrato);
    type.Field("ShakeActive", &Ball::ShakeActive);
    type.Query("strength", &Ball::strength);
    type.Operation("Expend", &Ball::Expend);
    type.Operation("Shake", &Ball::Shake);
}

void Ball::OnStart() {
    player = The<Scenes>().FindByTag(Player::Tag);
    spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    rb = GetNode().GetComponent<RigidBody>();
    size = spriteRenderer->Size().x;
    // Clears whatever value was set beforehand, so shaking has to be switched on after the start.
    ShakeActive = false;
}

void Ball::OnFrame() {
    if (!ShakeActive) {
        return;
    }
    // Gives 1 at x = 4.5, 0.5 at 9.75 and 0 at 15. It is not clamped, so further left it exceeds
    // 1.
    const float unrest = (StillX - player->Position().x) / (StillX - FullStrengthX);
    strength = (StrengthMax - StrengthMin) * unrest;
    shakeTime += The<Time>().Delta();
    // With a Vibrato of 5 a shake comes once more than 0.2 seconds have passed; with 0, none comes
    // from here.
    if (shakeTime * Vibrato > 1) {
        Shake();
    }
}

void Ball::Shake() {
    Random& random = The<Random>();
    rb->Velocity += Vec2{random.Range(-strength, strength), random.Range(-strength, strength)};
    // Pushes add up from shake to shake, so the upward speed is capped to keep them from building
    // into a climb.
    rb->Velocity.y = std::min(rb->Velocity.y, strength);
    shakeTime = 0;
}

void Ball::Expend(float targetSize, float duration) {
    TweenProperty(this, &Ball::size, &Ball::SetSize, targetSize, duration).SetEase(Ease::InCubic);
}

void Ball::SetSize(float value) {
    size = value;
    spriteRenderer->SetSize(Vec2(size));
}

}  // namespace world
