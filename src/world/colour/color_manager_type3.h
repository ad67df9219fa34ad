#pragma once

#include "world/colour/water_layout.h"

namespace world {

/// The chequered water layout: the left sky and the right water are the primary zone, and a wall
/// stands between the halves.
class ColorManagerType3 final : public WaterLayout {
public:
    static void Describe(TypeInfo<ColorManagerType3>& type);

    ColorType PositionColor(Vec2 position) const override {
        return ZoneColor(IsAboveWater(position) == IsOnLeft(position));
    }

    // The first of each runs from the end of the view that the left surface is nearer to.
    Ref<EdgeCollider> EdgeColliderVerticalTrigger1;
    Ref<EdgeCollider> EdgeColliderVerticalCollision1;
    Ref<EdgeCollider> EdgeColliderVerticalTrigger2;
    Ref<EdgeCollider> EdgeColliderVerticalCollision2;
    /// They show the reverse of UpImages.
    std::vector<Ref<Image>> DownImages;

private:
    void PaintZones(Color primary, Color reverse, float fadeTime) override;
    void LayVerticalEdges(float leftSurface, float rightSurface) override;
    std::vector<Ref<EdgeCollider>> Boundaries() const override;
    void SetWallsOpen(bool isOpen) override;
};

}  // namespace world
