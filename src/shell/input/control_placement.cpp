/*
 * Turns a control's anchors and offset into a side and an inset, and the inset into the numbers
 * kept by the setting.
 */
#include "shell/input/control_placement.h"

#include "engine/ui/rectangle.h"

namespace shell {

ControlPlacement ControlPlacement::Of(const Rectangle& control) {
    // An exact comparison is enough, because ApplyTo sets this anchor to exactly 0 or 1.
    const bool isOnRight = control.Anchors().min.x == 1;
    // Flipping x undoes the flip in AnchoredPosition: on the right, -200 becomes an inset of 200.
    return {isOnRight, control.AnchoredPosition() * Vec2(isOnRight ? -1 : 1, 1)};
}

void ControlPlacement::ApplyTo(Rectangle& control) const {
    control.SetAnchor({isOnRight ? 1 : 0, 0});
    control.SetAnchoredPosition(AnchoredPosition());
}

void ControlPlacement::StoreAsMove(InputSetting& setting) const {
    setting.MoveButtonPositionX = inset.x;
    setting.MoveButtonPositionY = inset.y;
}

void ControlPlacement::StoreAsJump(InputSetting& setting) const {
    setting.JumpButtonPositionX = inset.x;
    setting.JumpButtonPositionY = inset.y;
}

}  // namespace shell
