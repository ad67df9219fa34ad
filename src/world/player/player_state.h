#pragma once

#include <any>
#include <vector>

#include "world/player/player.h"

namespace world {

/// Base of the figure's ways of moving, one of which is current at a time.
class PlayerState : public Component {
public:
    static float DegreeToRadians(float angle) { return Radians(angle); }
    /// Turns a horizontal walking speed into one along a slope of `angle` degrees.
    static Vec2 BevelRevise(Vec2 velocity, float angle);

    virtual void StateUpdate() {}
    virtual void StateFixedUpdate() {}
    virtual void StateStart() {}
    /// What the change to this state was given; comes just before StateStart.
    virtual void SetParams(const std::vector<std::any>& /*objects*/) {}

    /// Starts the figure's first state of that class, if it has one.
    template <typename State>
    void ChangeStateTo(const std::vector<std::any>& objects = {}) {
        for (const Ref<PlayerState>& state : player->playerStates) {
            if (state.template As<State>()) {
                player->currentState = state;
                state->SetParams(objects);
                state->StateStart();
                return;
            }
        }
    }

    Ref<Player> player;

protected:
    /// Reads the horizontal input and turns the figure to it.
    void StateCommonUpdate();
    /// Draws the collider's lower end in, so that the crest of a slope cannot catch it.
    void LiftFeet(bool lifted);

    /// The last input that was read while the figure could be controlled.
    float horizontal = 0;
};

}  // namespace world
