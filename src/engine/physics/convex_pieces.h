#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Points that lie closer together than this count as one.
constexpr float WeldDistance = 0.006f;
/// A corner that strays less than this from the line through its neighbours, for each unit
/// between them, counts as straight.
constexpr float StraightDistance = 0.001f;
/// Pieces of less area are left out.
constexpr float SmallestArea = 1e-5f;

/// Cuts a closed outline into what Box2D accepts: convex, counter-clockwise polygons of at most
/// eight points and some area. An outline that crosses itself is covered in part.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace engine
