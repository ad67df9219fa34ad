#pragma once

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace engine {
class Rectangle;
}

namespace shell {

class VirtualJoystick;

/// The joystick's jumping half. A press beside the button only brings the controls back into view.
class VirtualJoystickJumpPanel final : public Component, public PressHandler {
public:
    static void Describe(TypeInfo<VirtualJoystickJumpPanel>& type);

    void OnPointerDown(const PointerEvent& pointer) override;

    Ref<VirtualJoystick> Joystick;
    Ref<Rectangle> rectTransform;
    Ref<Rectangle> button;
};

}  // namespace shell
