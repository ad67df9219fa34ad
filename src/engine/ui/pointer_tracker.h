#pragma once

#include <vector>

#include "engine/ui/handlers.h"

namespace engine {

/// Follows the mouse, or one finger, and tells the nodes that it enters, presses and drags.
class PointerTracker {
public:
    explicit PointerTracker(int id) { pointer.pointerId = id; }

    int Id() const { return pointer.pointerId; }
    Vec2 Position() const { return pointer.position; }

    /// Also looks again at what lies under a pointer that has not moved.
    void MoveTo(Vec2 position);
    void Press();
    void Release();
    /// The finger has left the screen.
    void Leave() { Hover(nullptr); }

private:
    void Hover(Ref<Node> hit);

    PointerEvent pointer;
    /// The node that is hit and all above it.
    std::vector<Ref<Node>> hovered;
    Ref<Node> pressTarget;
    Ref<Node> clickTarget;
    Ref<Node> dragTarget;
    bool isDragging = false;
};

}  // namespace engine
