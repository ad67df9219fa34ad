#pragma once

#include "world/colour/color_manager.h"

namespace engine {
class Graphic;
}

namespace world {

/// Base of the five ways to split the view into zones. It keeps the order of creation and of a
/// colour change, and lays the boundary out anew in every frame.
class ColorLayout : public ColorManager {
public:
    /// The tag of the trigger edges that run along a boundary.
    static constexpr std::string_view TriggerTag = "ColorManagerTrigger";

    static void Describe(TypeInfo<ColorLayout>& type);

    void SetColor(ColorType color, float fadeTime) final;

    void OnCreate() final;
    void OnFrame() override { SetBackground(); }

protected:
    /// Called once, before the zones are first painted.
    virtual void SetUp() {}
    virtual void PaintZones(Color primary, Color reverse, float fadeTime) = 0;

    /// Takes over from a fade that is still under way.
    static void Paint(Ref<Graphic> background, Color color, float fadeTime);
    /// `points` are measured from the view's centre.
    void LayEdge(EdgeCollider& edge, std::vector<Vec2> points) const;
    /// Walls the view in at the sides and well above its top.
    void LayOutline(EdgeCollider& outline, float width) const;
    /// Whether the figure is in, or about to enter, a dividing part that one of `edges` crosses.
    bool IsPlayerCrossing(const std::vector<Ref<EdgeCollider>>& edges) const;
    ColorType ZoneColor(bool isPrimary) const {
        return isPrimary ? colorType : ReverseColorType(colorType);
    }
};

}  // namespace world
