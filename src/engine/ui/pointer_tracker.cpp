/*
 * Turns the movements and presses of one pointer into calls on the handlers of the nodes beneath
 * it. MoveTo refreshes the hit node that Press and Release go by, so it has to run before them
 * with the current position. Press picks the targets for press, click and drag, and they stay
 * fixed until Release, wherever the pointer goes.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/ui/event_system.h"

namespace engine {
namespace {

/// The nearest node, from `node` upwards, with a running component that is a Handler.
template <typename Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    const auto isRunning = [](const Ref<Handler>& handler) {
        return handler.template As<Component>()->IsRunning();
    };
    // A node whose handlers are all not running is passed over, so its parent may answer instead.
    while (node && std::ranges::none_of(node->GetComponents<Handler>(), isRunning)) {
        node = node->Parent();
    }
    return node;
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

void PointerTracker::MoveTo(Vec2 position) {
    const bool moved = std::exchange(pointer.position, position) != position;
    const std::vector<Ref<Node>> hits = The<EventSystem>().HitTest(position);
    Hover(hits.empty() ? nullptr : hits.front());

    if (moved && dragTarget) {
        // The first movement after a press begins the drag, and the same movement is then
        // delivered as OnDrag.
        if (!std::exchange(isDragging, true)) {
            Deliver(dragTarget, &DragHandler::OnBeginDrag, pointer);
        }
        Deliver(dragTarget, &DragHandler::OnDrag, pointer);
    }
}

void PointerTracker::Press() {
    // In case the platform lost the last release.
    clickTarget = nullptr;
    Release();
    pointer.pressPosition = pointer.position;

    EventSystem& events = The<EventSystem>();
    // Pressing a child of the selected node keeps the selection. This comes before OnPointerDown,
    // so a handler that selects its own node there is not deselected again.
    if (NearestWith<SelectionHandler>(pointer.hit) != events.Selected()) {
        events.ClearSelection();
    }
    pressTarget = NearestWith<PressHandler>(pointer.hit);
    clickTarget = NearestWith<ClickHandler>(pointer.hit);
    dragTarget = NearestWith<DragHandler>(pointer.hit);
    Deliver(pressTarget, &PressHandler::OnPointerDown, pointer);
}

void PointerTracker::Release() {
    Deliver(std::exchange(pressTarget, nullptr), &PressHandler::OnPointerUp, pointer);
    const Ref<Node> clicked = std::exchange(clickTarget, nullptr);
    // A click needs the release to find the same click handler's node as the press did.
    if (clicked == NearestWith<ClickHandler>(pointer.hit)) {
        Deliver(clicked, &ClickHandler::OnPointerClick, pointer);
    }
    const Ref<Node> dragged = std::exchange(dragTarget, nullptr);
    if (std::exchange(isDragging, false)) {
        Deliver(dragged, &DragHandler::OnEndDrag, pointer);
    }
}

void PointerTracker::Hover(Ref<Node> hit) {
    pointer.hit = hit;
    const std::vector<Ref<Node>> before = std::exchange(hovered, {});
    for (Ref<Node> node = hit; node; node = node->Parent()) {
        hovered.push_back(node);
    }
    // Nodes in both lists hear nothing: moving from a child to its parent only exits the child.
    // Exits go out before enters.
    for (const Ref<Node>& node : before) {
        if (!Holds(hovered, node)) {
            Deliver(node, &HoverHandler::OnPointerExit, pointer);
        }
    }
    for (const Ref<Node>& node : hovered) {
        if (!Holds(before, node)) {
            Deliver(node, &HoverHandler::OnPointerEnter, pointer);
        }
    }
}

}  // namespace engine
