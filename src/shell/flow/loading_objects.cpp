/*
 * Drives the loading picture by playing named animation states and tinting two images.
 * ReSetLoading restores the waiting pose, LoadingSucceed plays the leap, and Hide clears the
 * images through Tint. Call ReSetLoading before each new use, since the other two leave the door
 * transparent.
 */
#include "shell/flow/loading_objects.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace shell {

REGISTER_COMPONENT(LoadingObjects);

void LoadingObjects::Describe(TypeInfo<LoadingObjects>& type) {
    type.Field("PlayerAnimator", &LoadingObjects::PlayerAnimator);
    type.Field("PlayerPosition", &LoadingObjects::PlayerPosition);
    type.Field("Door", &LoadingObjects::Door);
    type.Field("PlayerImage", &LoadingObjects::PlayerImage);
    type.Operation("ReSetLoading", &LoadingObjects::ReSetLoading);
    type.Operation("LoadingSucceed", &LoadingObjects::LoadingSucceed);
    type.Operation("Hide", &LoadingObjects::Hide);
}

void LoadingObjects::ReSetLoading() {
    PlayerAnimator->Play("Loading_Player_Idle");
    PlayerPosition->Play("Loading_Idle");
    Tint(Color::White());
}

void LoadingObjects::LoadingSucceed() {
    PlayerAnimator->Play("Loading_Player_JumpStart");
    PlayerPosition->Play("Loading_Success");
    TweenAlpha(Door, 0, 1);
}

void LoadingObjects::Tint(Color color) {
    // A fade begun by LoadingSucceed may still be running, and would go on pulling the door's
    // alpha to 0 after the new colour is set.
    KillTweens(Door);
    Door->SetColor(color);
    PlayerImage->SetColor(color);
}

}  // namespace shell
