/*
 * Turns a press on the jump button into a held jump and brightens the button, while a release goes
 * to JumpControl and then restores the resting colour. The joystick is reached through the panel,
 * so VirtualJoystick::Init must have run before the first press.
 */
#include "shell/input/joystick/virtual_joystick_jump_button.h"

#include "engine/scene/type_info.h"
#include "shell/input/joystick/virtual_joystick.h"
#include "shell/input/joystick/virtual_joystick_jump_panel.h"

namespace shell {

REGISTER_COMPONENT(VirtualJoystickJumpButton);

void VirtualJoystickJumpButton::Describe(TypeInfo<VirtualJoystickJumpButton>& type) {
    type.Field("virtualJoystickJumpPanel", &VirtualJoystickJumpButton::virtualJoystickJumpPanel);
}

void VirtualJoystickJumpButton::OnPointerDown(const PointerEvent&) {
    HoldJump(virtualJoystickJumpPanel->Joystick);
    virtualJoystickJumpPanel->Joystick->HighLightJump();
}

void VirtualJoystickJumpButton::OnPointerUp(const PointerEvent& pointer) {
    JumpControl::OnPointerUp(pointer);
    virtualJoystickJumpPanel->Joystick->ResetJumpColor();
}

}  // namespace shell
