/*
 * Tweens Target, not the component's own node, to Position. That is an end point and not an
 * offset, so the same Duration covers a short way or a long one.
 */
#include "world/mechanics/switches/target_object_mover.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(TargetObjectMover);

void TargetObjectMover::Describe(TypeInfo<TargetObjectMover>& type) {
    type.Field("Target", &TargetObjectMover::Target);
    type.Field("Position", &TargetObjectMover::Position);
    type.Field("Duration", &TargetObjectMover::Duration);
    type.Field("ease", &TargetObjectMover::ease);
    type.Operation("Move", &TargetObjectMover::Move);
}

void TargetObjectMover::Move() {
    TweenPosition(Target, Position, Duration).SetEase(ease);
}

}  // namespace world
