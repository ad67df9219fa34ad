#pragma once

#include "world/colour/color_manager.h"

namespace world {

/// How hard a companion at `position` jumps and falls, against the player's figure.
inline float ColorFactorAt(Vec2 position) {
    return ColorManager::Instance->PositionColor(position) == ColorType::Red ? 0.7f : 1.3f;
}

}  // namespace world
