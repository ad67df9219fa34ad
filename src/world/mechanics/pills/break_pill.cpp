/*
 * Shows a pill once the player has passed it to the right, and plays its breaking when the player
 * comes back. OnFrame runs these two steps once each, in that order; Explode is a separate cue
 * that shrinks the pill away.
 */
#include "world/mechanics/pills/break_pill.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float ScaleSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(BreakPill);

void BreakPill::Describe(TypeInfo<BreakPill>& type) {
    type.Field("DisappearOnAwake", &BreakPill::DisappearOnAwake);
    type.Field("leftCollider", &BreakPill::leftCollider);
    type.Field("rightCollider", &BreakPill::rightCollider);
    type.Operation("Appear", &BreakPill::Appear);
    type.Operation("Disappear", &BreakPill::Disappear);
    type.Operation("Explode", &BreakPill::Explode);
}

void BreakPill::OnStart() {
    player = The<Scenes>().FindByTag(Player::Tag);
    animator = GetNode().GetComponent<Animator>();
    if (DisappearOnAwake) {
        Disappear();
    }
}

void BreakPill::OnFrame() {
    const bool isPlayerBeyond = player->Position().x > GetNode().Position().x;
    if (isPlayerBeyond && !passed1) {
        passed1 = true;
        Appear();
    } else if (!isPlayerBeyond && passed1 && !passed2) {
        passed2 = true;
        animator->Play("Break");
    }
}

void BreakPill::Appear() {
    SetSolid(true);
    // Disappear sets both axes to 0, so the width has to be restored before the height grows.
    GetNode().SetLocalScale({1, 0});
    TweenScaleY(GetNode(), 1, ScaleSeconds).SetEase(Ease::OutSine);
}

void BreakPill::Disappear() {
    SetSolid(false);
    // Hidden by scale and colliders while the node stays active, as OnFrame has yet to watch for
    // the player.
    GetNode().SetLocalScale(Vec2(0));
}

void BreakPill::Explode() {
    TweenScale(GetNode(), 0, ScaleSeconds).SetEase(Ease::InBack);
    SetSolid(false);
}

void BreakPill::SetSolid(bool isSolid) {
    leftCollider->SetEnabled(isSolid);
    rightCollider->SetEnabled(isSolid);
}

}  // namespace world
