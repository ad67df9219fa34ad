/*
 * Hands presses and releases on its node to MobileInputSystem::PassEvent, together with the
 * handler method to be called on what receives them.
 */
#include "shell/input/joystick/joystick_button.h"

#include "engine/scene/type_info.h"
#include "shell/input/mobile_input_system.h"

namespace shell {

REGISTER_COMPONENT(JoystickButton);

void JoystickButton::OnPointerDown(const PointerEvent& pointer) {
    MobileInputSystem::PassEvent(GetNode(), pointer, &PressHandler::OnPointerDown);
}

void JoystickButton::OnPointerUp(const PointerEvent& pointer) {
    MobileInputSystem::PassEvent(GetNode(), pointer, &PressHandler::OnPointerUp);
}

}  // namespace shell
