/*
 * Divides the view into columns whose boundary heights all come from StepHeight. Images, edges and
 * PositionColor share that one formula, so what is seen, what is solid and what is reported agree.
 * OnLoad must have settled the columns before any of these run, as they index and divide by the
 * column count.
 */
#include "world/colour/color_manager_type4.h"

#include <stdexcept>

#include "engine/physics/edge_collider.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"

namespace world {

REGISTER_COMPONENT(ColorManagerType4);

void ColorManagerType4::Describe(TypeInfo<ColorManagerType4>& type) {
    using Self = ColorManagerType4;
    type.Base<ColorLayout>();
    type.Field("CanvasRectTransform", &Self::CanvasRectTransform);
    type.Field("ImageRectTransforms", &Self::ImageRectTransforms);
    type.Field("Columns", &Self::Columns);
    type.Field("EdgeColliderTrigger", &Self::EdgeColliderTrigger);
    type.Field("EdgeColliderCollision", &Self::EdgeColliderCollision);
    type.Field("OutlineCollider", &Self::OutlineCollider);
    type.Field("Offset", &Self::Offset);
    type.Field("UpImages", &Self::UpImages);
    type.Field("DownImages", &Self::DownImages);
}

void ColorManagerType4::OnLoad() {
    // Columns set in the scene are kept. Otherwise each new one also adds its image to UpImages,
    // so that PaintZones colours it.
    if (ImageRectTransforms.empty()) {
        for (int i = 0; i < Columns; ++i) {
            Node& column = CanvasRectTransform->GetNode().CreateChild("Column");
            ImageRectTransforms.emplace_back(Rectangle::Of(column));
            UpImages.emplace_back(column.AddComponent<Image>());
        }
    }
    // StepHeight divides by the count less one, so a single column would divide by zero.
    if (ColumnCount() < 2) {
        throw std::invalid_argument("a staircase needs two columns at least");
    }
}

float ColorManagerType4::StepHeight(int column) const {
    // With DividePosition 0.4 and five columns, the steps are 0.2, 0.1, 0, -0.1 and -0.2.
    return DividePosition / 2 - DividePosition * column / (ColumnCount() - 1);
}

void ColorManagerType4::SetBackground() {
    const Vec2 canvas = CanvasRectTransform->Size();
    const int count = ColumnCount();
    for (int i = 0; i < count; ++i) {
        // On a canvas 1600 by 900 with those steps, column 1 starts at 320 across and 900 * 0.6 =
        // 540 up. Its right offset of -960 ends it at 640, where column 2 starts.
        ImageRectTransforms[i]->SetOffsets(
            {canvas.x * i / count, canvas.y * (0.5f + StepHeight(i))},
            {-canvas.x * (count - i - 1) / count, 0});
    }
    SetCollider();
}

void ColorManagerType4::SetCollider() {
    const float width = StairsWidth();
    const int count = ColumnCount();
    std::vector<Vec2> steps;
    for (int i = 0; i < count; ++i) {
        const float y = GetScreenHeight() * StepHeight(i);
        // Two points for each tread. The end of one and the start of the next share their x, so
        // the edge between them is the upright riser.
        steps.emplace_back(width * i / count - width / 2, y);
        steps.emplace_back(width * (i + 1) / count - width / 2, y);
    }
    LayEdge(*EdgeColliderTrigger, steps);
    LayEdge(*EdgeColliderCollision, steps);
    LayOutline(*OutlineCollider, width);
}

ColorType ColorManagerType4::PositionColor(Vec2 position) const {
    const Vec2 inView = position - GetOffset();
    const float across = inView.x / StairsWidth() + 0.5f;
    // A riser belongs to the column on its left, and all outside the stairs to the first.
    const bool isOnStairs = across > 0 && across <= 1;
    // With four columns, 0.25 across gives ceil(1) - 1 = 0, 0.3 gives 1 and 1 gives 3. Exactly 0
    // would give -1, which is why isOnStairs leaves it out.
    const int column = isOnStairs ? static_cast<int>(std::ceil(across * ColumnCount())) - 1 : 0;
    return ZoneColor(inView.y > GetScreenHeight() * StepHeight(column));
}

void ColorManagerType4::PaintZones(Color primary, Color reverse, float fadeTime) {
    for (const Ref<Image>& image : UpImages) {
        Paint(image, primary, fadeTime);
    }
    for (const Ref<Image>& image : DownImages) {
        Paint(image, reverse, fadeTime);
    }
}

}  // namespace world
