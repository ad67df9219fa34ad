#pragma once

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace engine {
class Rectangle;
}

namespace shell {

class VirtualJoystick;

/// The joystick's walking half. A free joystick comes to wherever a drag begins; a locked one stays
/// in its place, and must be taken by the knob.
class VirtualJoystickMovePanel final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(TypeInfo<VirtualJoystickMovePanel>& type);

    /// Where the base lies during a drag, in canvas units from the screen's lower left corner.
    Vec2 DragStartPosition() const;
    /// Turns a position from that corner into one from the corner that the knob is anchored in.
    Vec2 ChangeJumpOffset() const;
    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;
    float OffsetLimit(float value) const { return std::min(std::max(value, -Width), Width); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnEnable() override { CentreKnob(); }
    void OnDisable() override { CentreKnob(); }

    Ref<VirtualJoystick> Joystick;
    /// How far the knob travels to either side.
    float Width = 0;
    Ref<Rectangle> rectTransform;
    /// The knob, and the base under it.
    Ref<Rectangle> Front;
    Ref<Rectangle> Back;

private:
    void CentreKnob();

    /// The press began on the knob.
    bool joystickPressed = false;
    Vec2 dragStartPosition{0};
};

}  // namespace shell
