#pragma once

#include "shell/input/jump_control.h"

namespace engine {
class Animator;
}

namespace shell {

class TouchPanel;

/// The touch panel's jumping half. A tap on a switch in the level is left to the switch.
class TouchJumpPanel final : public JumpControl {
public:
    static void Describe(TypeInfo<TouchJumpPanel>& type);

    void OnPointerDown(const PointerEvent& pointer) override;

    Ref<TouchPanel> inputPanel;
    Ref<Animator> animator;
};

}  // namespace shell
