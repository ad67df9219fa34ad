/*
 * Turns the node with a tween, one turn at a time. Rotate and RotateCycle both go through TryTurn,
 * whose result tells RotateCycle whether the turn began.
 */
#include "world/mechanics/switches/object_rotator.h"

#include "base/log.h"
#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(ObjectRotator);

void ObjectRotator::Describe(TypeInfo<ObjectRotator>& type) {
    type.Base<OperableObject>();
    type.Field("Direction", &ObjectRotator::Direction).Within(-360, 360);
    type.Field("Duration", &ObjectRotator::Duration).AtLeast(0);
    type.Query("isRotating", &ObjectRotator::isRotating);
    type.Operation("Rotate", &ObjectRotator::Rotate);
    type.Operation("RotateCycle", &ObjectRotator::RotateCycle);
}

void ObjectRotator::RotateCycle() {
    // The side changes only when a turn begins, so a dropped request does not put the cycle out of
    // step.
    if (TryTurn(cycle ? -Direction : Direction)) {
        cycle = !cycle;
    }
}

bool ObjectRotator::TryTurn(int degrees) {
    if (isRotating) {
        base::LogWarning("正在旋转中");
        return false;
    }
    isRotating = true;
    // Subtracting makes positive degrees clockwise: from 30, a Direction of 90 aims at -60.
    TweenRotation(GetNode(), GetNode().Rotation() - degrees, Duration)
        .EndWith(this)
        .OnComplete([this] { isRotating = false; });
    return true;
}

}  // namespace world
