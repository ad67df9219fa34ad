/*
 * Turns a sideways drag into the joystick's InputOffset and moves knob and base to match. A press
 * notes whether it hit the knob, the beginning of the drag fixes a start, each further step
 * measures from that start, and the end centres the knob and clears the input. Starts are kept in
 * canvas units from the lower left corner, and ChangeJumpOffset is added only when an anchored
 * position is written.
 */
#include "shell/input/joystick/virtual_joystick_move_panel.h"

#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectangle.h"
#include "shell/flow/game_manager.h"
#include "shell/input/control_placement.h"
#include "shell/input/joystick/virtual_joystick.h"
#include "shell/input/mobile_input_system.h"

namespace shell {

REGISTER_COMPONENT(VirtualJoystickMovePanel);

void VirtualJoystickMovePanel::Describe(TypeInfo<VirtualJoystickMovePanel>& type) {
    using Self = VirtualJoystickMovePanel;
    type.Field("Width", &Self::Width);
    type.Field("rectTransform", &Self::rectTransform);
    type.Field("Front", &Self::Front);
    type.Field("Back", &Self::Back);
}

Vec2 VirtualJoystickMovePanel::DragStartPosition() const {
    if (!Joystick->LockJoystick) {
        return dragStartPosition;
    }
    const InputSetting setting = GameManager::Instance->GetInputSetting();
    // The offset comes off here because OnDrag adds it to every start, whether it comes from a
    // drag or from the setting.
    return ControlPlacement::OfMove(setting).AnchoredPosition() - ChangeJumpOffset();
}

Vec2 VirtualJoystickMovePanel::ChangeJumpOffset() const {
    return {Joystick->ChangeJump ? -Joystick->Width() : 0, 0};
}

float VirtualJoystickMovePanel::ScaleFactor() const {
    return Joystick->inputSystem->canvas->ScaleFactor();
}

void VirtualJoystickMovePanel::OnPointerDown(const PointerEvent& pointer) {
    joystickPressed = MobileInputSystem::IsUnderPointer(pointer, Front->GetNode());
    Joystick->ResetColor();
    Joystick->ResetHideTime();
}

void VirtualJoystickMovePanel::OnBeginDrag(const PointerEvent& pointer) {
    // Relies on the press before it having set joystickPressed. A drag from elsewhere starts at
    // the pointer: x 600 at scale 2 gives 300.
    dragStartPosition = joystickPressed ? Back->AnchoredPosition() - ChangeJumpOffset()
                                        : pointer.position / ScaleFactor();
}

void VirtualJoystickMovePanel::OnDrag(const PointerEvent& pointer) {
    const Vec2 start = DragStartPosition();
    Vec2 travel{0};
    // A locked joystick dragged from beside its knob keeps zero travel, so no input results.
    // Otherwise, with Width 80, scale 2 and start 150, a pointer at x 500 gives 250 - 150 = 100,
    // cut to 80.
    if (!Joystick->LockJoystick || joystickPressed) {
        travel.x = OffsetLimit(pointer.position.x / ScaleFactor() - start.x);
        Joystick->HighLightMove();
    }
    Back->SetAnchoredPosition(start + ChangeJumpOffset());
    Front->SetAnchoredPosition(start + ChangeJumpOffset() + travel);
    Joystick->InputOffset = travel;
}

void VirtualJoystickMovePanel::OnEndDrag(const PointerEvent&) {
    CentreKnob();
    joystickPressed = false;
    Joystick->InputMoveValueReset();
    Joystick->ResetMoveColor();
}

void VirtualJoystickMovePanel::CentreKnob() {
    if (Front && Back) {
        Front->SetAnchoredPosition(Back->AnchoredPosition());
    }
}

}  // namespace shell
