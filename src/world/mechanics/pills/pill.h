#pragma once

#include "world/prelude.h"

namespace engine {
class RigidBody;
}

namespace world {

class Player;

/// A loose pill, which drops with a spin and may give way under the figure.
class Pill final : public Component {
public:
    static void Describe(TypeInfo<Pill>& type);

    void Drop();
    /// Throws it up at that speed, at right angles to the line from the figure.
    void Pound(float stength);
    /// Rattles, shrinks and leaves the scene.
    void Disappear();

    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    /// Otherwise it hangs in the air, untouchable, until Drop.
    bool DropOnAwake = true;
    float MinTorque = 5;
    float MaxTorque = 10;

    /// Is pushed aside while the figure is above it and within Radius.
    bool ExcludeByPlayer = false;
    float Radius = 0;
    float ExcludeStrength = 0;

    // Of the rattle.
    float strength = 0;
    int vibrato = 0;
    float randomness = 0;

private:
    Vec2 FromPlayer() const;

    Ref<RigidBody> rb;
    Ref<Player> player;
};

}  // namespace world
