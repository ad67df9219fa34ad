#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Points that lie closer together than this count as one.
constexpr float WeldDistance = 0.006f;

/// Cuts a closed outline into what Box2D accepts: convex, counter-clockwise polygons of at most
/// eight points and some area. An outline that crosses itself is covered in part.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace engine
