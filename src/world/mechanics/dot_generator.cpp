/*
 * Keeps dots in a queue ordered from left to right and moves them with the scenery. While
 * generating, it replaces a dot that leaves on the left with a new one on the right. The other
 * operations work on that same queue: shaking, lining up before the dominoes, clearing the oldest
 * and striking from the newest end. New dots go in at the back and old ones come out at the front,
 * which keeps the order that these steps rely on.
 */
#include "world/mechanics/dot_generator.h"

#include <ranges>

#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/brick_generator.h"
#include "world/mechanics/scenery_scroll.h"

namespace world {

REGISTER_COMPONENT(DotGenerator);

void DotGenerator::Describe(TypeInfo<DotGenerator>& type) {
    using Self = DotGenerator;
    type.Field("DotPrefab", &Self::DotPrefab);
    type.Field("DotMoveSpeed", &Self::DotMoveSpeed);
    type.Field("DotNums", &Self::DotNums);
    type.Field("RemainDotNums", &Self::RemainDotNums);
    type.Field("StartPoint", &Self::StartPoint);
    type.Field("EndPoint", &Self::EndPoint);
    type.Field("CanMove", &Self::canMove);
    type.Field("CanGenerate", &Self::canGenerate);
    type.Field("MoveDuration", &Self::MoveDuration);
    type.Field("StrikeDuration", &Self::StrikeDuration);
    type.Field("StrikeVelocity", &Self::StrikeVelocity);
    type.Field("DotMass", &Self::DotMass);
    type.Field("VibrateStrength", &Self::VibrateStrength);
    type.Field("Vibrato", &Self::Vibrato);
    type.Operation("DotVibrate", &Self::DotVibrate);
    type.Operation("StopDotVibrate", &Self::StopDotVibrate);
    type.Operation("MoveToBrickLeft", &Self::MoveToBrickLeft);
    type.Operation("DotClear", &Self::DotClear);
    type.Operation("Strike", &Self::Strike);
}

void DotGenerator::OnStart() {
    for (int i = 0; i < DotNums; ++i) {
        // The end point itself stays free for the next dot. From -10 to 10 with 5 dots, they stand
        // at -10, -6, -2, 2 and 6.
        AddDot(StartPoint + i * (EndPoint - StartPoint) / DotNums);
    }
}

void DotGenerator::OnFrame() {
    const std::optional<Vec2> scroll = SceneryScroll();
    if (!scroll || !canMove) {
        return;
    }
    for (const Ref<Node>& dot : dotsQueue) {
        dot->Translate(*scroll * DotMoveSpeed);
    }
    // The front is the leftmost dot, so checking it is enough. At most one dot is exchanged in a
    // frame, and the count stays the same.
    if (canGenerate && !dotsQueue.empty() && dotsQueue.front()->Position().x < StartPoint) {
        AddDot(EndPoint);
        DropOldest();
    }
}

void DotGenerator::AddDot(float x) {
    if (!DotPrefab) {
        ThrowAbsentReference(typeid(Template));
    }
    dotsQueue.push_back(DotPrefab->Instantiate(GetNode(), [x](Node& dot) { dot.SetX(x); }));
}

void DotGenerator::DropOldest() {
    dotsQueue.front()->Destroy();
    dotsQueue.pop_front();
}

void DotGenerator::DotVibrate(float duration) {
    for (const Ref<Node>& dot : dotsQueue) {
        shakeTween.push_back(
            ShakePosition(dot, duration, {.strength = VibrateStrength, .vibrato = Vibrato}));
    }
}

void DotGenerator::StopDotVibrate() {
    // The list is emptied as it is taken, so a later call does not kill the same shakes again.
    for (const Tween& shake : std::exchange(shakeTween, {})) {
        shake.Kill();
    }
}

void DotGenerator::MoveToBrickLeft(Ref<BrickGenerator> bricks) {
    const Ref<CamerasController> rig = CamerasController::Instance();
    const float left = rig->GetNode().Position().x - rig->PerformanceSize().x / 2;
    const float domino = bricks->DominoFirstBrickPosX();
    // The newest dot stops two intervals before the domino. With the left edge at -6, the domino
    // at 6 and 4 dots to remain, the interval is 2 and those dots go to 2, 0, -2 and -4. Older
    // ones go to the edge at -6 or beyond it.
    const float dotInterval = (domino - left) / (RemainDotNums + 2);

    float x = domino - dotInterval;
    for (const Ref<Node>& dot : dotsQueue | std::views::reverse) {
        x -= dotInterval;
        TweenX(dot, x, MoveDuration);
    }
    After(MoveDuration, [this] { DotClear(); });
}

void DotGenerator::DotClear() {
    // A negative RemainDotNums counts as 0, which keeps the loop from popping an empty queue.
    while (std::ssize(dotsQueue) > std::max(RemainDotNums, 0)) {
        DropOldest();
    }
    DotNums = RemainDotNums;
}

Routine DotGenerator::StrikeSteps() {
    // A copy, because the queue can change while the routine waits between frames.
    const std::vector<Ref<Node>> newestFirst(dotsQueue.rbegin(), dotsQueue.rend());
    for (const Ref<Node>& dot : newestFirst) {
        // It may have been cleared away since the first was struck.
        if (!dot) {
            continue;
        }
        const Ref<RigidBody> body = dot->GetComponent<RigidBody>();
        body->Simulated = true;
        body->GravityScale = 0;
        body->Mass = DotMass;
        // InBack first dips below the starting value, so a dot at rest recoils to the left before
        // it shoots right.
        TweenField(body, &RigidBody::Velocity, {StrikeVelocity, 0}, StrikeDuration)
            .SetEase(Ease::InBack);
        co_await NextFrame();
    }
}

}  // namespace world
