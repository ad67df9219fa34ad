/*
 * Paints both waters in the reverse colour beneath a sky of the primary one, and joins their two
 * surfaces with an upright edge.
 */
#include "world/colour/color_manager_type2.h"

#include "engine/physics/edge_collider.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace world {

REGISTER_COMPONENT(ColorManagerType2);

void ColorManagerType2::Describe(TypeInfo<ColorManagerType2>& type) {
    type.Base<WaterLayout>();
    type.Field("EdgeColliderVertical", &ColorManagerType2::EdgeColliderVertical);
}

void ColorManagerType2::PaintZones(Color primary, Color reverse, float fadeTime) {
    PaintWaters(reverse, reverse, fadeTime);
    for (const Ref<Image>& image : UpImages) {
        Paint(image, primary, fadeTime);
    }
}

void ColorManagerType2::LayVerticalEdges(float leftSurface, float rightSurface) {
    // Only the step itself, at the centre: surfaces at 1 and -2 give an edge from 1 down to -2.
    LayEdge(*EdgeColliderVertical, {{0, leftSurface}, {0, rightSurface}});
}

}  // namespace world
