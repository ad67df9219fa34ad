#pragma once

#include "shell/input/jump_control.h"

namespace shell {

class VirtualJoystickJumpPanel;

/// The joystick's jump button. It works also while it has faded from view.
class VirtualJoystickJumpButton final : public JumpControl {
public:
    static void Describe(TypeInfo<VirtualJoystickJumpButton>& type);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    Ref<VirtualJoystickJumpPanel> virtualJoystickJumpPanel;
};

}  // namespace shell
