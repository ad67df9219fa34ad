#pragma once

#include "world/effects/reused_effect.h"
#include "world/player/player_state.h"

namespace engine {
class Template;
}

namespace world {

/// The figure on the ground: it follows slopes, sounds its steps, and jumps.
class Stand final : public PlayerState {
public:
    static void Describe(TypeInfo<Stand>& type);

    void StateStart() override;
    void StateFixedUpdate() override;

    /// Leaves the ground, and swaps the zones if the figure may.
    void Jump();

    Event<> OnJump;
    Event<> OnGround;
    /// The puff of dust.
    Asset<Template> GroundPrefab;
    Asset<Template> SplashPrefab;

private:
    friend class Footfall;

    /// Sets the figure on the first ground within `distance` below its middle.
    void PositionFix(float distance);
    void SoundSteps();

    bool first = true;
    float moveTime = 0;
    ReusedEffect dust;
    ReusedEffect splashes;
};

}  // namespace world
