/*
 * Tips the figure over by turning its parent node. BindWithPlayer has to come before Shrink, which
 * needs the figure it stores.
 */
#include "world/player/player_shrink.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(PlayerShrink);

void PlayerShrink::Describe(TypeInfo<PlayerShrink>& type) {
    type.Operation("BindWithPlayer", &PlayerShrink::BindWithPlayer);
    type.Operation("Shrink", &PlayerShrink::Shrink);
}

void PlayerShrink::BindWithPlayer(Ref<Node> ptransform) {
    // The node moves before it becomes the parent; the other way round, the move would drag the
    // figure along.
    GetNode().SetPosition(ptransform->Position());
    PlayerTransform = ptransform;
    PlayerTransform->SetParentKeepingPlace(GetNode());
}

void PlayerShrink::Shrink(float duration) {
    TweenScaleX(PlayerTransform, 0, duration);
    // A duration of 1 gives 0.5, a rest of 0.1 and 0.5 again, so the tipping ends 0.1 seconds
    // after the narrowing.
    Sequence(GetNode())
        .Append(TweenRotation(GetNode(), -45, duration / 2))
        .AppendInterval(0.1f)
        .Append(TweenRotation(GetNode(), -90, duration / 2));
}

}  // namespace world
