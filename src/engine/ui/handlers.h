#pragma once

// What a component derives from, beside Component, to hear of pointers and of the selection.
// A pointer event goes to the node that was hit or, if that has no handler of the kind, to the
// nearest above it that has.

#include <utility>

#include "engine/core/errors.h"
#include "engine/scene/node.h"

namespace engine {

/// The mouse, or one finger. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The topmost node under the pointer now.
    Ref<Node> hit;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the node that took the press, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released on this node.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// A drag begins with the first move after the press.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// These go to the node that is hit and to all above it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

enum class Direction { Up, Down, Left, Right };

/// These go to the selected node alone.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnMove(Direction) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    /// Comes first in every frame. True keeps this frame's keys from moving, submitting and
    /// cancelling.
    virtual bool OnKeys() { return false; }

protected:
    ~SelectionHandler() = default;
};

/// Calls `event` on the node's running components that are a Handler, as in
/// `Deliver(node, &PressHandler::OnPointerDown, pointer)`. An absent node hears nothing.
template <typename Handler, typename... Parameters, typename... Args>
void Deliver(Ref<Node> node, void (Handler::*event)(Parameters...), const Args&... args) {
    if (!node) {
        return;
    }
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsRunning()) {
            Guarded(component.Get(), [&] { (handler.Get()->*event)(args...); });
        }
    }
}

}  // namespace engine
