#pragma once

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace engine {
class Animator;
}

namespace shell {

class TouchPanel;

/// The touch panel's walking half: the figure goes the way the finger has gone since it came down.
class TouchMovePanel final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(TypeInfo<TouchMovePanel>& type);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    Ref<TouchPanel> inputPanel;
    Ref<Animator> animator;

private:
    /// A press is down.
    bool IsActive = false;
    Vec2 startPosition{0};  // screen pixels
};

}  // namespace shell
