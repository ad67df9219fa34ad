/*
 * Holds what the on-screen controllers share: the split of the screen, the input values and the
 * state of the tutorial. Init must have stored inputSystem before Width or Height is called, as
 * both read the canvas through it.
 */
#include "shell/input/input_system_controller.h"

#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"
#include "shell/input/mobile_input_system.h"

namespace shell {

REGISTER_COMPONENT(InputSystemController);

void InputSystemController::Describe(TypeInfo<InputSystemController>& type) {
    using Self = InputSystemController;
    type.Setter("ControllerEnabled", &Self::SetControllerEnabled);
    type.Query("IsJump", &Self::IsJump);
    type.Query("MoveHorizontal", &Self::MoveHorizontal);
    type.Query("isHelping", &Self::isHelping);
    type.Query("Width", &Self::Width);
    type.Query("Height", &Self::Height);
}

float InputSystemController::Width() const {
    return inputSystem->rectTransform->Width();
}

float InputSystemController::Height() const {
    return inputSystem->rectTransform->Height();
}

// Drops a held jump as well, which InputMoveValueReset alone leaves in force.
void InputSystemController::InputValueReset() {
    InputMoveValueReset();
    IsJump = false;
}

void InputSystemController::ShareScreen(Rectangle& moveHalf, Rectangle& jumpHalf, bool changeJump) {
    // By anchors and not by offsets, so that the halves follow a window that changes its shape.
    const Rect left{{0, 0}, {0.5f, 1}};
    // Anchors are fractions of the parent, so 0.5 to 1 across and 0 to 1 upwards is the right half
    // at full height.
    const Rect right{{0.5f, 0}, {1, 1}};
    moveHalf.SetAnchors(changeJump ? right : left);
    jumpHalf.SetAnchors(changeJump ? left : right);
}

void InputSystemController::SetHelping(bool value) {
    isHelping = value;
    // Cleared at the start as well as at the end, so a repeated tutorial does not begin with old
    // hints counted as shown.
    isJumpShown = false;
    isMoveShown = false;
}

}  // namespace shell
