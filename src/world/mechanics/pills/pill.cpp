/*
 * Keeps a pill's body out of the simulation from loading until Drop, which frees it and gives it a
 * random spin. While it hangs or falls, OnFrame may push it sideways from a figure overhead. Pound
 * and Disappear are cues that throw it or take it away.
 */
#include "world/mechanics/pills/pill.h"

#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/pills/random_spin.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(Pill);

void Pill::Describe(TypeInfo<Pill>& type) {
    type.Field("DropOnAwake", &Pill::DropOnAwake);
    type.Field("MinTorque", &Pill::MinTorque);
    type.Field("MaxTorque", &Pill::MaxTorque);
    type.Field("ExcludeByPlayer", &Pill::ExcludeByPlayer);
    type.Field("Radius", &Pill::Radius);
    type.Field("ExcludeStrength", &Pill::ExcludeStrength);
    type.Field("strength", &Pill::strength);
    type.Field("vibrato", &Pill::vibrato);
    type.Field("randomness", &Pill::randomness);
    type.Operation("Drop", &Pill::Drop);
    type.Operation("Pound", &Pill::Pound);
    type.Operation("Disappear", &Pill::Disappear);
}

void Pill::OnLoad() {
    // Not left to OnStart, which would undo the Drop of a cue that also activates the pill.
    rb = GetNode().GetComponent<RigidBody>();
    rb->Simulated = false;
}

void Pill::OnStart() {
    player = Player::Find();
    if (DropOnAwake) {
        Drop();
    }
}

void Pill::OnFrame() {
    if (!ExcludeByPlayer) {
        return;
    }
    const Vec2 away = FromPlayer();
    const float distance = glm::length(away);
    // A Radius of 0 fails this test, so the division below has no zero to meet.
    if (distance < Radius && away.y < 0) {
        const float reach = distance / Radius;
        // At half of Radius the push is a quarter of ExcludeStrength, and it nears the full
        // strength at the edge.
        rb->AddForce({(away.x >= 0 ? 1 : -1) * ExcludeStrength * reach * reach, 0});
    }
}

void Pill::Drop() {
    rb->Simulated = true;
    rb->AddTorque(RandomSpin(MinTorque, MaxTorque));
}

void Pill::Pound(float stength) {
    const Vec2 away = FromPlayer();
    // The sign of the quarter turn keeps the throw upward on both sides: (3, 4) turns to (-4, 3),
    // and (-3, 4) to (4, 3).
    rb->Velocity = Normalized(Rotated(away, away.x > 0 ? 90 : -90)) * stength;
}

void Pill::Disappear() {
    Node& node = GetNode();
    const ShakeStyle rattle{strength, vibrato, randomness};
    Sequence(this)
        .Append(ShakeRotation(node, 1.5f, rattle))
        .Append(ShakeRotation(node, 0.5f, rattle))
        .Join(TweenScale(node, 0, 0.5f))
        .OnComplete([this] { GetNode().Destroy(); });
}

Vec2 Pill::FromPlayer() const {
    return GetNode().Position() - player->GetNode().Position();
}

}  // namespace world
