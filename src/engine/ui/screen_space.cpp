/*
 * Converts between screen pixels and a node's own space by way of world space, through the node's
 * canvas or, without one, the main camera.
 */
#include "engine/ui/screen_space.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rectangle.h"

namespace engine {

Vec2 ScreenToLocal(const Node& node, Vec2 pixel) {
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    return node.ToLocal(canvas ? canvas->FromScreen(pixel) : Camera::Main()->ScreenToWorld(pixel));
}

Vec2 LocalToScreen(const Node& node, Vec2 point) {
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    const Vec2 position = node.ToWorld(point);
    return canvas ? canvas->ToScreen(position) : Camera::Main()->WorldToScreen(position);
}

Vec2 CentreOnScreen(const Node& node) {
    const Ref<Rectangle> rectangle = node.GetComponent<Rectangle>();
    // A node without a rectangle is represented by its origin.
    return LocalToScreen(node, rectangle ? rectangle->Area().Centre() : Vec2(0));
}

bool IsInFront(const Node& node) {
    // Only the middle of the screen is tested, so a node that does not reach it is not in front,
    // even if nothing covers it.
    const std::vector<Ref<Node>> hits =
        The<EventSystem>().HitTest(Vec2(The<Screen>().Size()) / 2.f);
    return !hits.empty() && hits.front()->IsOrIsBelow(node);
}

}  // namespace engine
