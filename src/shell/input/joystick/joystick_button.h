#pragma once

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace shell {

/// Lets presses on its node fall through to all that lies beneath.
class JoystickButton final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
};

}  // namespace shell
