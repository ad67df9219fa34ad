#pragma once

#include "world/prelude.h"

namespace world {

class Player;

/// Base of the doors and marks that take the figure's controls and walk it to their middle. What
/// happens then is up to what the scene binds to the three events.
class BaseGoal : public Component {
public:
    static void Describe(TypeInfo<BaseGoal>& type);

    virtual void CloseDoor() {}
    void PassLevel();
    /// Walks the figure here, slowly. With `up`, a figure well below also hops up.
    void PlayerMove(bool up);

    SceneEvent OnPlayerEnterTrigger;
    /// The figure stands in the door.
    SceneEvent OnPlayerEnterDoor;
    SceneEvent OnCloseDoorOver;

protected:
    // The closing: the figure turns to the camera, and then the door shuts.
    static constexpr float TurnSeconds = 0.6f;
    static constexpr float ShutSeconds = 1;

    /// Silences everything else for the door's own sound.
    static void PlayEntrySound(std::string_view name);

    Routine AwaitArrival();

    Ref<Player> player;
    bool hadTouched = false;
};

}  // namespace world
