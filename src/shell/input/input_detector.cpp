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
    const Input& input = The<Input>();
    const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
    jump.Sample(input.IsHeld("Jump") || (touch && touch->IsJump()));
    operate.Sample(input.IsHeld("Operate") || (touch && touch->IsOperate()));
    const float horizontal =
        input.Axis("Horizontal") + (touch ? glm::sign(touch->MoveHorizontal()) : 0);
    horizontalRaw = ReverseControl ? -horizontal : horizontal;
}

bool InputDetector::PressJump() const {
    return jump.isHeld && player->CanJump();
}

bool InputDetector::PressJumpDown() const {
    return jump.wentDown && player->CanJump();
}

bool InputDetector::PressOperateDown() const {
    return operate.wentDown && player->CanOperate();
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

}  // namespace shell
