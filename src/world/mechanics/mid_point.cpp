/*
 * Stops the player at a mark and plays it out as a door or a button. OnTriggerEnter takes the
 * controls away, starts the player's move and branches on Type; CloseDoorCoroutine later plays the
 * door's closing and reports its end.
 */
#include "world/mechanics/mid_point.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "world/needs/sounds.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(MidPoint);

void MidPoint::Describe(TypeInfo<MidPoint>& type) {
    type.Base<BaseGoal>();
    type.Field("Type", &MidPoint::Type);
    type.Field("MidPointTrigger", &MidPoint::MidPointTrigger);
    type.Field("animator", &MidPoint::animator);
    type.Field("DisappearOnAwake", &MidPoint::DisappearOnAwake);
    type.Operation("Appear", &MidPoint::Appear);
    type.Operation("Disappear", &MidPoint::Disappear);
}

void MidPoint::OnStart() {
    player = Player::Find();
    if (DisappearOnAwake) {
        Disappear();
    }
}

void MidPoint::Appear() {
    GetNode().SetActive(true);
    animator->Play("MidPoint_Appear");
    PlayEffect("Goal_Appear", 0.2f);
}

void MidPoint::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so another body that touches the mark does not use up its single
    // touch.
    if (!Player::IsTagged(other) || std::exchange(hadTouched, true)) {
        return;
    }
    const bool isDoor = Type == MidPointType::Door;
    if (MidPointTrigger) {
        MidPointTrigger->SetActive(isDoor);
    }
    player->SetCanWalkAndJump(false);
    PlayerMove(isDoor);
    if (isDoor) {
        animator->Play("MidPoint_MorphToDoor");
        PlayEntrySound("Goal_Enter");
        Start(AwaitArrival());
    } else {
        animator->Play("MidPoint_Disappear");
        // A button has no arrival to wait for, so this event fires at once, ahead of
        // OnPlayerEnterTrigger, which both types raise last.
        OnPlayerEnterDoor.Invoke();
        GetNode().DestroyAfter(1);
    }
    OnPlayerEnterTrigger.Invoke();
}

Routine MidPoint::CloseDoorCoroutine() {
    player->animator->Play("Idle_SideToFront");
    // Each wait gives the animation before it time to play, so listeners hear of the closing after
    // both.
    co_await Seconds(TurnSeconds);
    animator->Play("MidPoint_CloseDoor");
    co_await Seconds(ShutSeconds);
    OnCloseDoorOver.Invoke();
}

}  // namespace world
