#pragma once

// Between the screen's pixels and a node on any kind of canvas.

#include "engine/scene/node.h"

namespace engine {

Vec2 ScreenToLocal(const Node& node, Vec2 pixel);
Vec2 LocalToScreen(const Node& node, Vec2 point);
/// The pixel at the middle of the node's rectangle, or at its origin if it has none.
Vec2 CentreOnScreen(const Node& node);
/// For a node that fills the screen: whether a press at the centre would reach it or its children.
bool IsInFront(const Node& node);

}  // namespace engine
