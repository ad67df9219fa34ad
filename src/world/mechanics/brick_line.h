#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class LineRenderer;
}

namespace world {

// How a brick of either kind sets up the line that draws it; see Material/ColoredBrickMat.frag.

/// Lays the line along its node's x axis, centred, in `pieces` straight pieces.
void ShapeBrickLine(LineRenderer& line, float length, float width, int pieces);

/// Leaves the colouring to the bricks' material.
void UseBrickMaterial(LineRenderer& line);

/// Tells the line's own material of a brick whose colour changes at each of `dividePoints`.
void SetBrickPoints(LineRenderer& line, Vec2 size, bool startsBlack,
                    const std::vector<float>& dividePoints);

/// Colours the line itself as the segments lie, each change blended over ±`sharpness`, for a
/// material that draws the line's own colours. The bricks' material ignores them.
void PreviewBrickPoints(LineRenderer& line, bool startsBlack,
                        const std::vector<float>& dividePoints, float sharpness);

}  // namespace world
