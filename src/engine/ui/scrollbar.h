#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A value from 0 at the left to 1 at the right, set by pressing, dragging, or left and right.
class Scrollbar : public Selectable, public DragHandler {
public:
    static void Describe(TypeInfo<Scrollbar>& type);

    float Value() const { return value; }
    /// A change raises both events.
    void SetValue(float fraction);

    void OnLoad() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnMove(Direction direction) override;

    /// Is anchored at the value, along its parent: the track. Without one the track is this node.
    Ref<Rectangle> Handle;
    /// How many presses of left or right cross the whole range.
    int Steps = 10;
    Event<float> Changed;
    SceneEvent OnChanged;

private:
    void PlaceHandle();

    float value = 0;
    bool isLoaded = false;
};

}  // namespace engine
