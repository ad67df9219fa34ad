#pragma once

#include "world/prelude.h"

namespace engine {
class Material;
class RigidBody;
}  // namespace engine

namespace world {

class ColoredBrick;

/// Turns the coloured brick on its node into a prop that trembles, drops and becomes a pill.
class ColoredPillBrick final : public Component {
public:
    static void Describe(TypeInfo<ColoredPillBrick>& type);

    void Shake(float duration);
    void Drop();
    void Morph(float duration);

    void OnStart() override;

    Asset<Material> PillMaterial;
    float MinTorque = 30;
    float MaxTorque = 50;
    float strength = 0;  // degrees
    int vibrato = 0;
    float randomness = 0;

private:
    Ref<ColoredBrick> cb;
    Ref<RigidBody> rb;
};

}  // namespace world
