#pragma once

#include <string>

namespace support {

/// A scene for a test of the world: the figure at (0, -3.5), a camera that stands still at the
/// origin, a red zone above a horizon at y = -4, and then `nodes`. Platforms go in `platforms`, a
/// YAML list on one line. `layout` replaces the horizontal one.
inline std::string Stage(const std::string& platforms = "[]", const std::string& nodes = "",
                         const std::string& layout = "{template: Prefab/Layout/Horizontal}") {
    return "- {template: Prefab/Player, at: [0, -3.5]}\n"
           "- {template: Prefab/CameraRig}\n"
           "- " +
           layout + "\n- {name: ColoredPlatforms, children: " + platforms + "}\n" + nodes;
}

}  // namespace support
