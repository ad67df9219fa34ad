#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class Renderer;
}

namespace world {

class ColoredPlatform;

/// Tells the materials of a two-colour platform which colour is solid, so that they draw that one
/// in ink and the other as a dotted outline. See Material/ink.glsl.
class PlatformInk final : public Component {
public:
    /// Moves "_Solid" of the renderer's own material one frame's worth towards `target`, or all
    /// the way.
    static void Approach(Renderer& renderer, Vec4 target, bool atOnce);

    void OnCreate() override;
    void OnEnable() override { isFresh = true; }
    void OnLateFrame() override;

private:
    Ref<ColoredPlatform> platform;
    /// All on and below the node whose material has a "_Solid".
    std::vector<Ref<Renderer>> renderers;
    bool isFresh = true;
};

}  // namespace world
