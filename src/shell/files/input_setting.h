#pragma once

namespace shell {

/// The layout of the touch controls. Positions are in canvas units.
struct InputSetting {
    static constexpr InputSetting Default() { return {}; }

    /// The jump and move controls swap sides.
    bool ChangeJump = false;
    bool LockJoystick = false;
    /// The virtual joystick is used rather than the touch panel.
    bool Joystick = true;
    float JumpButtonPositionX = 120;
    float JumpButtonPositionY = 100;
    float MoveButtonPositionX = 150;
    float MoveButtonPositionY = 100;

    bool operator==(const InputSetting&) const = default;
};

}  // namespace shell
