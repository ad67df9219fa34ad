/*
 * Splits the view at an upright boundary that DividePosition moves from the left edge to the
 * right. SetBackground sizes the left field and then calls SetCollider, so picture and edges move
 * together. PositionColor works out the same boundary in world coordinates.
 */
#include "world/colour/color_manager_type5.h"

#include "engine/physics/edge_collider.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace world {

REGISTER_COMPONENT(ColorManagerType5);

void ColorManagerType5::Describe(TypeInfo<ColorManagerType5>& type) {
    using Self = ColorManagerType5;
    type.Base<ColorLayout>();
    type.Field("CanvasRectTransform", &Self::CanvasRectTransform);
    type.Field("RectTransformLeft", &Self::RectTransformLeft);
    type.Field("EdgeColliderVerticalTrigger", &Self::EdgeColliderVerticalTrigger);
    type.Field("EdgeColliderVerticalCollision", &Self::EdgeColliderVerticalCollision);
    type.Field("OutlineCollider", &Self::OutlineCollider);
    type.Field("LeftImage", &Self::LeftImage);
    type.Field("BackGround", &Self::BackGround);
}

void ColorManagerType5::SetBackground() {
    const Vec2 canvas = CanvasRectTransform->Size();
    // On a canvas 1600 wide, 0.5 gives 1600 * 1.5 / 2 = 1200, and -1 gives no width at all. The
    // other field is not resized.
    RectTransformLeft->SetSize({canvas.x * (DividePosition + 1) / 2, canvas.y});
    SetCollider();
}

void ColorManagerType5::SetCollider() {
    const float height = GetScreenHeight();
    const std::vector<Vec2> boundary{{BoundaryX(), -height / 2}, {BoundaryX(), height / 2}};
    LayEdge(*EdgeColliderVerticalTrigger, boundary);
    LayEdge(*EdgeColliderVerticalCollision, boundary);
    LayOutline(*OutlineCollider, GetScreenWidth());
    // Comes after the trigger is laid at the new boundary. The wall is off while the figure is
    // crossing, so that it does not turn solid around it.
    EdgeColliderVerticalCollision->SetEnabled(!IsPlayerCrossing({EdgeColliderVerticalTrigger}));
}

ColorType ColorManagerType5::PositionColor(Vec2 position) const {
    // With a view 16 wide, DividePosition 0.5 and an offset of 10, the boundary is at 10 + 4 = 14.
    // A point exactly on it counts as right.
    return ZoneColor(position.x < GetOffset().x + BoundaryX());
}

void ColorManagerType5::PaintZones(Color primary, Color reverse, float fadeTime) {
    Paint(LeftImage, primary, fadeTime);
    Paint(BackGround, reverse, fadeTime);
}

}  // namespace world
