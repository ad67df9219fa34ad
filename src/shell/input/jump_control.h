#pragma once

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace shell {

class InputSystemController;

/// Base of what is pressed to jump. It stretches the shortest tap over a physics step, since that
/// is when the figure looks at its input.
class JumpControl : public Component, public PressHandler {
public:
    void OnPointerUp(const PointerEvent&) override { isReleased = true; }
    void OnFrame() override;

protected:
    void HoldJump(Ref<InputSystemController> controller);

private:
    /// Absent while no jump is held.
    Ref<InputSystemController> jumping;
    double lastClickTime = 0;
    bool isReleased = false;
};

}  // namespace shell
