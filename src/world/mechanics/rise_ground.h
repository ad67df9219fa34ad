#pragma once

#include "world/prelude.h"

namespace world {

/// Raises the ground that its sprite's shader draws, through "_RiseAmount", as the figure falls
/// back from the view's right edge. It never sinks again.
class RiseGround final : public Component {
public:
    static void Describe(TypeInfo<RiseGround>& type);

    void OnStart() override;
    void OnFrame() override;

    /// The figure's distance from the view's right edge at which the rise begins.
    float StartOffset = 0;
    /// Its distance from the left edge at which the rise is complete.
    float EndOffset = 0;

private:
    Ref<Node> PlayerTransform;
    float preMapValue = 0;
};

}  // namespace world
