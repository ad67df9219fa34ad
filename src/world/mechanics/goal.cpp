/*
 * Takes a door from its appearance through entry to closing. The first touch by the figure or its
 * companion goes through Open, which blocks further entries, starts the wait for arrival and turns
 * the animator to a colour. CloseDoor later runs the closing steps, which end either in
 * OnCloseDoorOver or in loading a chapter, depending on goalType.
 */
#include "world/mechanics/goal.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr Color Faded = Color::White().WithAlpha(0);

}  // namespace

REGISTER_COMPONENT(Goal);

void Goal::Describe(TypeInfo<Goal>& type) {
    type.Base<BaseGoal>();
    type.Field("goalType", &Goal::goalType);
    type.Field("animator", &Goal::animator);
    type.Field("GoalCollider", &Goal::GoalCollider);
    type.Field("DisappearOnAwake", &Goal::DisappearOnAwake);
    type.Field("IsGrayDoor", &Goal::IsGrayDoor);
    type.Field("DoorButton", &Goal::DoorButton);
    type.Field("DoorFront", &Goal::DoorFront);
    type.Field("Chapter", &Goal::Chapter).AtLeast(1);
    type.Setter("Active", &Goal::SetActive);
    type.Operation("Appear", &Goal::Appear);
    type.Operation("Disappear", &Goal::Disappear);
    type.Operation("Hide", &Goal::Hide);
}

void Goal::OnCreate() {
    player = Player::Find();
}

void Goal::OnStart() {
    if (DisappearOnAwake) {
        Disappear();
    }
}

void Goal::SetActive(bool value) {
    // Only the collider is switched; the node stays as it is, which is why Appear does both.
    GetNode().GetComponent<Collider>()->SetEnabled(value);
}

void Goal::Appear() {
    GetNode().SetActive(true);
    SetActive(true);
    animator->Play("Goal_Emerge");
    if (goalType == GoalType::PassLevel) {
        PlayEffect("Goal_Appear", 0.2f);
    } else {
        // Chapter 3 plays "LevelTrigger_03".
        PlayEffect("LevelTrigger_0" + std::to_string(Chapter));
    }
}

void Goal::Hide() {
    TweenColor(DoorButton, Faded, 0.5f);
}

void Goal::OnTriggerEnter(Collider& other) {
    if (hadTouched) {
        return;
    }
    if (Player::IsTagged(other)) {
        AdmitPlayer();
    } else if (other.GetNode().Name() == "PlayerC") {
        AdmitCompanion();
    }
}

void Goal::AdmitPlayer() {
    player->SetCanWalkAndJump(false);
    PlayerMove(true);
    TweenColor(DoorButton, Color::White(), 0.5f);
    TweenColor(DoorFront, Color::White(), 0.5f);
    Open();
    if (goalType == GoalType::EnterChapter) {
        PlayEffect("Goal_LevelTrigger");
    }
}

void Goal::AdmitCompanion() {
    // Set before Open and never cleared here; the closing steps read it to leave the figure's
    // animation and fade alone.
    playerCTouched = true;
    Open();
}

void Goal::Open() {
    // Comes first, so that a second touch finds the door already taken.
    hadTouched = true;
    GoalCollider->SetActive(true);
    OnPlayerEnterTrigger.Invoke();
    TriggerDoorColor();
    Start(AwaitArrival());
    PlayEntrySound(IsGrayDoor ? "GrayDoor_Enter" : "Goal_Enter");
}

void Goal::TriggerDoorColor() {
    if (IsGrayDoor) {
        animator->SetTrigger("Gray");
        return;
    }
    const Ref<ColorManager> zones = ColorManager::Instance;
    // Without a ColorManager the door counts as not standing in red and turns "Red".
    const bool standsInRed = zones && zones->PositionColor(GetNode().Position()) == ColorType::Red;
    animator->SetTrigger(standsInRed ? "Black" : "Red");
}

// Needs Open to have run before it: TriggerDoorColor fires the same kind of trigger a second time
// to move the animator on from there. The figure turns to the front first, and the door shuts
// after TurnSeconds. A grey door fades the figure instead of the DoorButton.
Routine Goal::CloseDoorCoroutine() {
    if (!playerCTouched) {
        player->animator->Play("Idle_SideToFront");
    }
    co_await Seconds(TurnSeconds);

    TriggerDoorColor();
    if (!IsGrayDoor) {
        TweenColor(DoorButton, Faded, 0.3f);
    } else if (!playerCTouched) {
        player->FadeOut(0.5f);
    }
    co_await Seconds(ShutSeconds);

    // Waits for the shutting to end, as LoadChapter leaves for another chapter.
    if (goalType == GoalType::PassLevel) {
        OnCloseDoorOver.Invoke();
    } else {
        The<GameState>().LoadChapter(Chapter);
    }
}

}  // namespace world
