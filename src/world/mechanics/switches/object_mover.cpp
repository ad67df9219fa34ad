/*
 * Tweens a node between basicPos and a second place, flipping `moved` with each trip. Move can be
 * called from outside, and OnFrame calls it on a timer when autoMove is set. In that case OnFrame
 * also drives the optional tip, which shrinks as the rest runs out.
 */
#include "world/mechanics/switches/object_mover.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/switches/object_mover_tip.h"

namespace world {

REGISTER_COMPONENT(ObjectMover);

void ObjectMover::Describe(TypeInfo<ObjectMover>& type) {
    type.Field("targetPos", &ObjectMover::targetPos);
    type.Field("basicPos", &ObjectMover::basicPos);
    type.Field("Duration", &ObjectMover::Duration).AtLeast(0.01);
    type.Field("WaitTime", &ObjectMover::WaitTime).AtLeast(0);
    type.Field("autoMove", &ObjectMover::autoMove).Alias("AutoMove");
    type.Field("relative", &ObjectMover::relative);
    type.Field("defaultBasicPos", &ObjectMover::defaultBasicPos);
    type.Field("ease", &ObjectMover::ease);
    type.Field("objectMoverTip", &ObjectMover::objectMoverTip);
    type.Field("IsMoving", &ObjectMover::IsMoving);
    type.Operation("Move", &ObjectMover::Move);
}

void ObjectMover::OnCreate() {
    if (defaultBasicPos) {
        basicPos = GetNode().Position();
    }
    // A full clock makes the first automatic move start without a rest.
    time = Duration + WaitTime;
}

Vec2 ObjectMover::Destination() const {
    if (moved) {
        return basicPos;
    }
    // With a basicPos of (1, 2), a targetPos of (0, 3) means (1, 5) when relative, and (0, 3)
    // itself otherwise.
    return relative ? basicPos + targetPos : targetPos;
}

void ObjectMover::Move() {
    // Left to run, the earlier move would report a halt in the middle of this one.
    journey.Kill();
    journey = TweenPosition(GetNode(), Destination(), Duration)
                  .SetEase(ease)
                  .OnPhysicsSteps()
                  .EndWith(this)
                  .OnComplete([this] { IsMoving = false; });
    IsMoving = true;
    // Destination() reads `moved`, so the flip has to come after the tween is made.
    moved = !moved;
}

void ObjectMover::OnFrame() {
    if (!autoMove) {
        return;
    }
    time += The<Time>().Delta();
    if (time > Duration + WaitTime) {
        Move();
        time = 0;
        if (objectMoverTip) {
            objectMoverTip->ResetTweening();
            objectMoverTip->ChangePosition();
        }
    }
    // With a Duration of 1 and a WaitTime of 2, a `time` of 2 shows 0.5. A WaitTime of 0 is never
    // divided by, since any `time` past Duration was then reset to 0 just above.
    if (time > Duration && objectMoverTip) {
        objectMoverTip->SetPropotionDirectly(1 - (time - Duration) / WaitTime);
    }
}

}  // namespace world
