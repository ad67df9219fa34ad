#pragma once

#include "world/player/player_state.h"

namespace world {

/// The figure in the air, or sliding down a slope that is too steep to stand on. It forgives a
/// jump that comes just after the ledge or just before the landing, and lets a figure that is
/// wedged between steep faces jump free.
class Fall final : public PlayerState {
public:
    /// The seconds that a slide goes on after its last contact.
    static constexpr float FORCECONTROLTIME = 0.2f;

    /// Whether a slide has the figure, so that it neither steers nor lands.
    bool ForceControl() const { return forceControlTime > 0; }

    void StateStart() override;
    void StateUpdate() override;
    void StateFixedUpdate() override;

private:
    /// Returns whether the figure slides.
    bool Slide();
    void Fly();
    void Land();
    void JumpLate();
    /// Counts the time in which the figure has not moved, and returns whether that is long.
    bool WatchForWedge();

    /// The rise is over.
    bool isDropping = false;
    /// Jump was pressed during this fall.
    bool jumpDelayCheck = false;
    float fallTime = 0;
    float forceControlTime = 0;
    Vec2 forceControlDirection{0};
    Vec2 restPosition{0};
    float restTime = 0;
};

}  // namespace world
