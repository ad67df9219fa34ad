/*
 * Takes over a ColoredBrick's line and gives its node a rigid body that stays out of the
 * simulation until the drop. OnStart fetches both parts and swaps in the pill material, so it must
 * have run before Drop or Morph. Shake turns the node itself, Drop hands it to physics, and Morph
 * animates the material.
 */
#include "world/mechanics/colored_pill_brick.h"

#include "engine/animation/shake.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/colored_brick.h"
#include "world/mechanics/pills/random_spin.h"

namespace world {

REGISTER_COMPONENT(ColoredPillBrick);

void ColoredPillBrick::Describe(TypeInfo<ColoredPillBrick>& type) {
    type.Field("PillMaterial", &ColoredPillBrick::PillMaterial);
    type.Field("MinTorque", &ColoredPillBrick::MinTorque);
    type.Field("MaxTorque", &ColoredPillBrick::MaxTorque);
    type.Field("strength", &ColoredPillBrick::strength);
    type.Field("vibrato", &ColoredPillBrick::vibrato);
    type.Field("randomness", &ColoredPillBrick::randomness);
    type.Operation("Shake", &ColoredPillBrick::Shake);
    type.Operation("Drop", &ColoredPillBrick::Drop);
    type.Operation("Morph", &ColoredPillBrick::Morph);
}

void ColoredPillBrick::OnStart() {
    Node& node = GetNode();
    cb = node.GetComponent<ColoredBrick>();
    rb = node.GetComponent<RigidBody>();
    if (!rb) {
        rb = node.AddComponent<RigidBody>();
    }
    rb->Simulated = false;
    // Removes the child nodes, and with them any segment colliders they carry.
    ColoredPlatform::DestroyAllChildren(node);
    cb->lineRenderer->SetMaterial(PillMaterial);
    // The new material knows nothing of the brick yet, so size and divide points are written again
    // after the swap.
    cb->SetPoints();
    cb->lineRenderer->OwnMaterial().SetFloat("_ChangeAmount", 0);
}

void ColoredPillBrick::Shake(float duration) {
    ShakeRotation(GetNode(), duration, {strength, vibrato, randomness});
}

void ColoredPillBrick::Drop() {
    Random& random = The<Random>();
    rb->Simulated = true;
    rb->AddTorque(RandomSpin(MinTorque, MaxTorque));
    // Adds up to 3 either way on each axis to the present velocity, so that bricks dropped
    // together drift apart.
    rb->Velocity += Vec2{random.Range(-3, 3), random.Range(-3, 3)};
}

void ColoredPillBrick::Morph(float duration) {
    TweenMaterialFloat(cb->lineRenderer, "_ChangeAmount", 1, duration);
    // Fades out the value that SetPoints scaled by the length, in step with the change to the
    // pill.
    TweenMaterialFloat(cb->lineRenderer, "_NoiseLayer", 0, duration);
}

}  // namespace world
