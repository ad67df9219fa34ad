#pragma once

// A player's hands, for tests and the replay driver. All of it goes through the platform's own
// events and arrives in the next frame. Positions are pixels from the screen's lower left.

#include <string_view>

#include "engine/input/controls.h"
#include "engine/input/input_events.h"

struct _SDL_Joystick;

namespace engine {

void SimulateKey(Key key, bool down, bool shift = false, bool control = false);
/// `input.pointer` is the mouse, or any number that stands for one finger.
void SimulatePointer(PointerInput input);
void SimulateScroll(int notches);
void SimulateText(std::string_view text);
void SimulateComposition(std::string_view text);

/// A gamepad that is plugged in for as long as it lives.
class SimulatedGamepad {
public:
    SimulatedGamepad();
    ~SimulatedGamepad();
    SimulatedGamepad(const SimulatedGamepad&) = delete;
    SimulatedGamepad& operator=(const SimulatedGamepad&) = delete;

    /// Presses a button, or tilts a stick, by `amount` from 0 to 1.
    void Set(Control control, float amount);

private:
    int deviceIndex;
    _SDL_Joystick* joystick;
};

}  // namespace engine
