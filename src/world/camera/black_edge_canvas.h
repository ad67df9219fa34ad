#pragma once

#include "world/prelude.h"

namespace engine {
class Canvas;
}

namespace world {

/// The persistent black bars that frame a performance. Each bar grows from its edge of the screen
/// with its scale.
class BlackEdgeCanvas final : public Component {
public:
    static inline Ref<BlackEdgeCanvas> Instance;

    static void Describe(TypeInfo<BlackEdgeCanvas>& type);
    /// Of the display, not the window.
    static float CurrentAspectRatio();
    static bool IsNarrowScreen() { return CurrentAspectRatio() < 1.7f; }

    /// Pixels for each canvas unit.
    float ScaleFactor() const;
    void Appear();
    void Disappear(float delay);

    void OnCreate() override;

    Ref<Node> Left;
    Ref<Node> Right;
    Ref<Node> Up;
    Ref<Node> Down;
    Ref<Canvas> canvasScaler;

private:
    /// The scales at which the bars cover exactly what lies outside 16:9.
    Vec2 MarginScale() const;
    void Withdraw();
};

}  // namespace world
