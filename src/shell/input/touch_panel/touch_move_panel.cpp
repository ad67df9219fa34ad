/*
 * Measures a drag from the point of the press and writes the difference to the touch panel as
 * InputOffset. A press at x 300 dragged to 340 gives 40, in pixels and without a limit; the
 * release clears the input.
 */
#include "shell/input/touch_panel/touch_move_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "shell/input/touch_panel/touch_panel.h"

namespace shell {

REGISTER_COMPONENT(TouchMovePanel);

void TouchMovePanel::Describe(TypeInfo<TouchMovePanel>& type) {
    type.Field("animator", &TouchMovePanel::animator);
}

void TouchMovePanel::OnPointerDown(const PointerEvent& pointer) {
    IsActive = true;
    startPosition = pointer.position;
}

void TouchMovePanel::OnDrag(const PointerEvent& pointer) {
    if (IsActive) {
        inputPanel->InputOffset = pointer.position - startPosition;
    }
}

void TouchMovePanel::OnPointerUp(const PointerEvent&) {
    IsActive = false;
    startPosition = {0, 0};
    inputPanel->InputMoveValueReset();
}

}  // namespace shell
