/*
 * A press counts here only when the node that was hit is the panel's own, so one that hits another
 * node, such as the button's, resets neither hide time nor colour.
 */
#include "shell/input/joystick/virtual_joystick_jump_panel.h"

#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"
#include "shell/input/joystick/virtual_joystick.h"

namespace shell {

REGISTER_COMPONENT(VirtualJoystickJumpPanel);

void VirtualJoystickJumpPanel::Describe(TypeInfo<VirtualJoystickJumpPanel>& type) {
    type.Field("rectTransform", &VirtualJoystickJumpPanel::rectTransform);
    type.Field("button", &VirtualJoystickJumpPanel::button);
}

void VirtualJoystickJumpPanel::OnPointerDown(const PointerEvent& pointer) {
    if (pointer.hit == &GetNode()) {
        Joystick->ResetHideTime();
        Joystick->ResetColor();
    }
}

}  // namespace shell
