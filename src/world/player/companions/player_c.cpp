/*
 * Moves a companion by tweens, and lets what she stands on carry her between leaps. A jump first
 * records its target as the new ground, then replaces the leap under way with a rise and a fall.
 * While Active is set, the colour zone decides in each frame whether she is visible.
 */
#include "world/player/companions/player_c.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {

REGISTER_COMPONENT(PlayerC);

void PlayerC::Describe(TypeInfo<PlayerC>& type) {
    type.Field("sprite", &PlayerC::sprite);
    type.Field("animator", &PlayerC::animator);
    type.Field("rb", &PlayerC::rb);
    type.Field("Active", &PlayerC::Active);
    type.Operation("Appear", &PlayerC::Appear);
    type.Operation("JumpTo", &PlayerC::JumpTo);
    type.Operation("JumpTo2", &PlayerC::JumpTo2);
    type.Operation("FadeOut", &PlayerC::FadeOut);
}

void PlayerC::OnFrame() {
    // The tweens set her position themselves, so she is carried only while neither plays. She
    // moves by the ground's change and keeps her place on it: ground going from 2 to 2.5 lifts her
    // by 0.5.
    if (ground && !leap.IsPlaying() && !glide.IsPlaying()) {
        const Vec2 now = ground->Position();
        GetNode().SetPosition(GetNode().Position() + (now - groundAt));
        groundAt = now;
    }
    if (!Active) {
        return;
    }
    const ColorType zone = ColorManager::Instance->PositionColor(GetNode().Position());
    sprite->SetColor(zone == ColorType::Black ? Color::Black().WithAlpha(0) : Color::White());
}

void PlayerC::Appear(float duration) {
    // Active waits for the end of the fade, or OnFrame would overwrite its colours.
    TweenColor(sprite, Color::White(), duration).EndWith(this).OnComplete([this] {
        Active = true;
    });
}

void PlayerC::JumpTo(Ref<Node> target) {
    LandOn(target);
    // The glide takes 1 second, as do the two halves of the leap, so she arrives across and down
    // together.
    glide = TweenX(GetNode(), target->Position().x, 1).SetEase(Ease::Linear);
    // Sent on in mid-air, it must not take that height for the ground's.
    Leap(1.5f, 0.5f, leap.IsPlaying() ? groundY : GetNode().Position().y, 0.5f);
}

void PlayerC::JumpTo2(Ref<Node> target) {
    LandOn(target);
    Leap(3, 0.8f, target->Position().y, 0.2f);
}

void PlayerC::FadeOut(float duration) {
    TweenAlpha(sprite, 0, duration);
}

void PlayerC::LandOn(Ref<Node> target) {
    ground = target;
    groundAt = target->Position();
}

void PlayerC::Leap(float rise, float riseTime, float landingY, float fallTime) {
    // Repeated on each update of both halves, so the flag stays false until the landing.
    const auto fly = [this] { animator->SetBool("IsOnGround", false); };
    animator->Play("JumpStart");
    Node& node = GetNode();
    groundY = landingY;
    // The old leap has to go first, or two would set her height. The new rise counts from where
    // she is: at height 1, a rise of 1.5 goes to 2.5.
    leap.Kill();
    leap = Sequence(this)
               .Append(TweenY(node, node.Position().y + rise, riseTime).OnUpdate(fly))
               .Append(TweenY(node, landingY, fallTime).SetEase(Ease::InQuad).OnUpdate(fly))
               .OnComplete([this] {
                   animator->SetBool("IsOnGround", true);
                   animator->SetBool("IsMoving", false);
               });
}

}  // namespace world
