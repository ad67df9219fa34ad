#pragma once

#include "world/colour/water_layout.h"

namespace world {

/// The water layout with one sky, which is the primary zone, and a step between its two waters.
class ColorManagerType2 final : public WaterLayout {
public:
    static void Describe(TypeInfo<ColorManagerType2>& type);

    ColorType PositionColor(Vec2 position) const override {
        return ZoneColor(IsAboveWater(position));
    }

    Ref<EdgeCollider> EdgeColliderVertical;

private:
    void PaintZones(Color primary, Color reverse, float fadeTime) override;
    void LayVerticalEdges(float leftSurface, float rightSurface) override;
};

}  // namespace world
