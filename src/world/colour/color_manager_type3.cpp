/*
 * Paints a chequered view and lays the upright edges between its halves. Triggers mark where the
 * colours differ across the middle, while collisions form a wall over the full height.
 * SetWallsOpen switches only the collisions, so the triggers can still report a crossing.
 */
#include "world/colour/color_manager_type3.h"

#include "engine/physics/edge_collider.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace world {

REGISTER_COMPONENT(ColorManagerType3);

void ColorManagerType3::Describe(TypeInfo<ColorManagerType3>& type) {
    using Self = ColorManagerType3;
    type.Base<WaterLayout>();
    type.Field("EdgeColliderVerticalTrigger1", &Self::EdgeColliderVerticalTrigger1);
    type.Field("EdgeColliderVerticalCollision1", &Self::EdgeColliderVerticalCollision1);
    type.Field("EdgeColliderVerticalTrigger2", &Self::EdgeColliderVerticalTrigger2);
    type.Field("EdgeColliderVerticalCollision2", &Self::EdgeColliderVerticalCollision2);
    type.Field("DownImages", &Self::DownImages);
}

void ColorManagerType3::PaintZones(Color primary, Color reverse, float fadeTime) {
    // The waters are crossed against the skies, to agree with PositionColor: left reverse, right
    // primary.
    PaintWaters(reverse, primary, fadeTime);
    for (const Ref<Image>& image : UpImages) {
        Paint(image, primary, fadeTime);
    }
    for (const Ref<Image>& image : DownImages) {
        Paint(image, reverse, fadeTime);
    }
}

void ColorManagerType3::LayVerticalEdges(float leftSurface, float rightSurface) {
    // With a view 10 high and surfaces at 1 and -2, end is 5. The triggers run from 5 to 1 and
    // from -5 to -2, leaving out the stretch where left water meets right sky, both reverse.
    const float end = (leftSurface > rightSurface ? 1 : -1) * GetScreenHeight() / 2;
    LayEdge(*EdgeColliderVerticalTrigger1, {{0, end}, {0, leftSurface}});
    LayEdge(*EdgeColliderVerticalTrigger2, {{0, -end}, {0, rightSurface}});
    // Between the surfaces both sides have one colour, but the wall goes on.
    LayEdge(*EdgeColliderVerticalCollision1, {{0, end}, {0, rightSurface}});
    // Meets the first wall at the right surface, which leaves no gap.
    LayEdge(*EdgeColliderVerticalCollision2, {{0, -end}, {0, rightSurface}});
}

std::vector<Ref<EdgeCollider>> ColorManagerType3::Boundaries() const {
    // The upright triggers count as boundaries along with the two water surfaces.
    return {EdgeColliderTriggerLeft, EdgeColliderTriggerRight, EdgeColliderVerticalTrigger1,
            EdgeColliderVerticalTrigger2};
}

void ColorManagerType3::SetWallsOpen(bool isOpen) {
    EdgeColliderVerticalCollision1->SetEnabled(!isOpen);
    EdgeColliderVerticalCollision2->SetEnabled(!isOpen);
}

}  // namespace world
