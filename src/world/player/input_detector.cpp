#include "world/player/input_detector.h"

#include "engine/input/input.h"
#include "world/needs/touch_input.h"
#include "world/player/player.h"

namespace world {

bool InputDetector::Cancel() {
    return The<Input>().WentDown("Cancel");
}

bool InputDetector::IsJoystickDetected() {
    return !The<Input>().GamepadNames().empty();
}

void InputDetector::UpdateInput() {
    JumpPressCheck();
    OperatePressCheck();
    const float horizontal =
        The<Input>().Axis("Horizontal") + glm::sign(The<TouchInput>().MoveHorizontal());
    horizontalRaw = ReverseControl ? -horizontal : horizontal;
}

void InputDetector::JumpPressCheck() {
    pressJump = The<Input>().IsHeld("Jump") || The<TouchInput>().IsJump();
    pressJumpDown = pressJump && !pressJumpDownFlag;
    pressJumpDownFlag = pressJump;
}

void InputDetector::OperatePressCheck() {
    pressOperate = The<Input>().IsHeld("Operate") || The<TouchInput>().IsOperate();
    pressOperateDown = pressOperate && !pressOperateDownFlag;
    pressOperateDownFlag = pressOperate;
}

bool InputDetector::PressJump() const {
    return pressJump && player->CanJump();
}

bool InputDetector::PressJumpDown() const {
    return pressJumpDown && player->CanJump();
}

bool InputDetector::PressOperateDown() const {
    return pressOperateDown && player->CanOperate();
}

float InputDetector::HorizontalRaw() const {
    if (!player->CanHorizontalControl()) {
        return 0;
    }
    if (horizontalRaw < 0 && player->CanGoLeft()) {
        return -1;
    }
    return horizontalRaw > 0 && player->CanGoRight() ? 1 : 0;
}

float InputDetector::VerticalRawRealValue() const {
    return The<Input>().Axis("Vertical");
}

}  // namespace world
