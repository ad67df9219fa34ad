#pragma once

#include <optional>

#include "world/camera/cameras_controller.h"

namespace world {

/// How far the view's content has slid in this frame; absent while the camera all but stands still.
inline std::optional<Vec2> SceneryScroll() {
    const Vec2 scroll = -CamerasController::Instance()->CameraDelta();
    return glm::length(scroll) < 0.01f ? std::nullopt : std::optional(scroll);
}

}  // namespace world
