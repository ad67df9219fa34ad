/*
 * Swaps two hints as the figure comes and goes: the hand shows while the figure is inside, and the
 * ring goes out on entry and is not lit again on exit.
 */
#include "world/mechanics/switches/operator_tip.h"

#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(OperatorTip);

void OperatorTip::Describe(TypeInfo<OperatorTip>& type) {
    type.Field("HandTip", &OperatorTip::HandTip);
    type.Field("RingTip", &OperatorTip::RingTip);
}

void OperatorTip::OnTriggerEnter(Collider& other) {
    if (Player::IsTagged(other)) {
        HandTip->SetActive(true);
        RingTip->SetActive(false);
    }
}

void OperatorTip::OnTriggerExit(Collider& other) {
    if (Player::IsTagged(other)) {
        HandTip->SetActive(false);
    }
}

}  // namespace world
