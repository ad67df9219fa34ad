/*
 * Translates the handler calls that a node receives into scene events, one for one and without
 * their arguments. A listener that needs the pointer's position must be a handler itself.
 */
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/handlers.h"

namespace engine {

/// Raises its node's pointer and selection events as events that scene data or code can bind.
class EventTrigger final : public Component,
                           public PressHandler,
                           public ClickHandler,
                           public HoverHandler,
                           public SelectionHandler {
public:
    static void Describe(TypeInfo<EventTrigger>& type);

    // Being a press and click handler, a trigger makes its node the one that takes these events,
    // even with nothing bound: they no longer go on to a handler further up.
    void OnPointerDown(const PointerEvent&) override { Pressed.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { Released.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { Clicked.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { Entered.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { Exited.Invoke(); }
    void OnSelect() override { Selected.Invoke(); }
    void OnDeselect() override { Deselected.Invoke(); }
    void OnSubmit() override { Submitted.Invoke(); }
    void OnCancel() override { Cancelled.Invoke(); }

    SceneEvent Pressed;
    // Also raised when the pointer has left the node since the press; Clicked needs the release on
    // it too.
    SceneEvent Released;
    SceneEvent Clicked;
    SceneEvent Entered;
    SceneEvent Exited;
    SceneEvent Selected;
    SceneEvent Deselected;
    SceneEvent Submitted;
    SceneEvent Cancelled;
};

}  // namespace engine
