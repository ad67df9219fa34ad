/*
 * Starts a jump on the touch panel unless the press hits an operator in the level. Such a press
 * never reaches HoldJump, so the release that follows has no new jump to end.
 */
#include "shell/input/touch_panel/touch_jump_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "shell/input/touch_panel/touch_panel.h"
#include "world/mechanics/switches/operator.h"

namespace shell {

REGISTER_COMPONENT(TouchJumpPanel);

void TouchJumpPanel::Describe(TypeInfo<TouchJumpPanel>& type) {
    type.Field("animator", &TouchJumpPanel::animator);
}

void TouchJumpPanel::OnPointerDown(const PointerEvent& pointer) {
    if (!world::Operator::IsHitOperator(pointer.position)) {
        HoldJump(inputPanel);
    }
}

}  // namespace shell
