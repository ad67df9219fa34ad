/*
 * Samples keys, gamepad and touch controls into fields, which the getters then filter by what the
 * player may do at that moment. UpdateInput has to run before the getters are read, and a fresh
 * press lasts from one call of it to the next.
 */
#include "shell/input/input_detector.h"

#include "engine/input/input.h"
#include "shell/input/mobile_input_system.h"
#include "world/player/player.h"

namespace shell {

bool InputDetector::Cancel() {
    return The<Input>().WentDown("Cancel");
}

bool InputDetector::IsJoystickDetected() {
    return !The<Input>().GamepadNames().empty();
}

void InputDetector::UpdateInput() {
    JumpPressCheck();
    OperatePressCheck();
    const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
    // The knob adds only its sign, so a slight push counts as a full one, and an axis at -1 with
    // the knob pushed right gives 0.
    const float horizontal =
        The<Input>().Axis("Horizontal") + (touch ? glm::sign(touch->MoveHorizontal()) : 0);
    horizontalRaw = ReverseControl ? -horizontal : horizontal;
}

void InputDetector::JumpPressCheck() {
    const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
    pressJump = The<Input>().IsHeld("Jump") || (touch && touch->IsJump());
    // A button held for three samples gives true, false, false. Keys and touch are merged
    // beforehand, so adding one while the other is held is no new press.
    pressJumpDown = pressJump && !pressJumpDownFlag;
    pressJumpDownFlag = pressJump;
}

void InputDetector::OperatePressCheck() {
    const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
    pressOperate = The<Input>().IsHeld("Operate") || (touch && touch->IsOperate());
    pressOperateDown = pressOperate && !pressOperateDownFlag;
    pressOperateDownFlag = pressOperate;
}

bool InputDetector::PressJump() const {
    // Permission is checked on reading and not on sampling, so a press made while jumping is
    // barred does not become fresh once it is allowed.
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
    // A leftward push against a barred left side also ends up here and gives 0.
    return horizontalRaw > 0 && player->CanGoRight() ? 1 : 0;
}

float InputDetector::VerticalRawRealValue() const {
    return The<Input>().Axis("Vertical");
}

}  // namespace shell
