#pragma once

#include "shell/files/input_setting.h"
#include "shell/prelude.h"

namespace engine {
class Rectangle;
}

namespace shell {

/// Where a round on-screen control lies: measured inwards and upwards from a lower corner, as the
/// save holds it, so that swapping the sides mirrors it.
struct ControlPlacement {
    static ControlPlacement OfMove(const InputSetting& setting) {
        return {setting.ChangeJump, {setting.MoveButtonPositionX, setting.MoveButtonPositionY}};
    }
    static ControlPlacement OfJump(const InputSetting& setting) {
        return {!setting.ChangeJump, {setting.JumpButtonPositionX, setting.JumpButtonPositionY}};
    }
    /// Of a control that ApplyTo has anchored, wherever it has been moved since.
    static ControlPlacement Of(const Rectangle& control);

    /// From the corner, with x to the right.
    Vec2 AnchoredPosition() const { return {isOnRight ? -inset.x : inset.x, inset.y}; }
    void ApplyTo(Rectangle& control) const;

    void StoreAsMove(InputSetting& setting) const;
    void StoreAsJump(InputSetting& setting) const;

    bool isOnRight = false;
    Vec2 inset{0};
};

}  // namespace shell
