/*
 * HoldJump raises IsJump at once; OnFrame lowers it, once per hold, when the press has ended and
 * more than one step has passed since it began.
 */
#include "shell/input/jump_control.h"

#include "shell/input/input_system_controller.h"

namespace shell {

void JumpControl::HoldJump(Ref<InputSystemController> controller) {
    jumping = controller;
    jumping->IsJump = true;
    lastClickTime = The<Time>().Now();
    isReleased = false;
}

void JumpControl::OnFrame() {
    if (jumping && isReleased && The<Time>().Now() - lastClickTime > Time::StepLength) {
        std::exchange(jumping, nullptr)->IsJump = false;
    }
}

}  // namespace shell
