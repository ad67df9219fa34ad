#pragma once

#include "world/prelude.h"

namespace world {

class Player;

/// The figure's view of the keys, the gamepad and the on-screen controls: sampled once in every
/// physics step, and filtered by what the figure may do at the moment of asking.
class InputDetector {
public:
    /// Whether the cancel button went down in this frame.
    static bool Cancel();
    static bool IsJoystickDetected();

    void UpdateInput();

    bool PressJump() const;
    /// True in the first sample of each press.
    bool PressJumpDown() const;
    /// Makes a jump button that is down by now count as an old press.
    void IgnoreHeldJump() { pressJumpDownFlag = true; }
    bool PressOperateDown() const;
    /// -1, 0 or 1.
    float HorizontalRaw() const;
    /// Unfiltered, from -2 to 2: keys and touch add up.
    float HorizontalRawRealValue() const { return horizontalRaw; }
    /// Unfiltered, and read now.
    float VerticalRawRealValue() const;

    Ref<world::Player> player;
    /// Swaps left and right.
    bool ReverseControl = false;

private:
    void JumpPressCheck();
    void OperatePressCheck();

    // For each button: it is held, it went down in this sample, and this press has been counted.
    bool pressJump = false;
    bool pressJumpDown = false;
    bool pressJumpDownFlag = false;
    bool pressOperate = false;
    bool pressOperateDown = false;
    bool pressOperateDownFlag = false;
    float horizontalRaw = 0;
};

}  // namespace world
