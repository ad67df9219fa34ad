/*
 * Turns presses, drags and moves to left or right into one fraction from 0 to 1, and keeps the
 * handle's anchors at it. Each of these inputs ends in SetValue, which clamps and stores the
 * value, moves the handle and then tells the listeners.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/type_info.h"
#include "engine/ui/screen_space.h"

namespace engine {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Describe(TypeInfo<Scrollbar>& type) {
    type.Base<Selectable>();
    type.Property("Value", &Scrollbar::Value, &Scrollbar::SetValue);
    type.Field("Handle", &Scrollbar::Handle);
    type.Field("Steps", &Scrollbar::Steps);
    type.Field("OnChanged", &Scrollbar::OnChanged);
}

void Scrollbar::SetValue(float fraction) {
    fraction = std::isnan(fraction) ? 0 : Clamp01(fraction);
    // Until OnLoad has run, a value is only stored, and OnLoad places the handle for it. Setting
    // the same value again raises nothing.
    if (std::exchange(value, fraction) != fraction && isLoaded) {
        PlaceHandle();
        Changed.Raise(fraction);
        OnChanged.Invoke();
    }
}

void Scrollbar::OnLoad() {
    Selectable::OnLoad();
    EnsureHitArea();
    PlaceHandle();
    isLoaded = true;
}

void Scrollbar::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const PointerEvent& pointer) {
    Node& track = Handle ? *Handle->GetNode().Parent() : GetNode();
    const Rect area = Rectangle::Of(track).Area();
    // A track without width is skipped, because the fraction is a division by it.
    if (IsInteractable() && area.Size().x > 0) {
        SetValue((ScreenToLocal(track, pointer.position).x - area.min.x) / area.Size().x);
    }
}

void Scrollbar::OnMove(Direction direction) {
    if (!IsInteractable() || direction == Direction::Up || direction == Direction::Down) {
        Selectable::OnMove(direction);
        return;
    }
    // Counted in whole steps, since a sum of tenths would soon read 0.6999.
    const float steps = std::max(Steps, 1);
    // With 10 steps, 0.7 rounds to 7 and a move right gives 8 / 10. Past either end SetValue
    // clamps.
    SetValue((std::round(value * steps) + (direction == Direction::Right ? 1 : -1)) / steps);
}

void Scrollbar::PlaceHandle() {
    if (Handle) {
        Rect anchors = Handle->Anchors();
        anchors.min.x = anchors.max.x = value;
        Handle->SetAnchors(anchors);
    }
}

}  // namespace engine
