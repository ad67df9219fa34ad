/*
 * Lays a horizontal boundary across the view again on every frame, so a change to DividePosition
 * shows without further calls. SetBackground fits the two fields to it and goes on to SetCollider,
 * which moves the edges to the same height. Colour changes run apart from this, as fades, routines
 * and tweens that StopColorChange ends together.
 */
#include "world/colour/color_manager_type1.h"

#include "engine/animation/tweens.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "world/camera/cameras_controller.h"
#include "world/performance/calming_beat.h"

namespace world {

REGISTER_COMPONENT(ColorManagerType1);

void ColorManagerType1::Describe(TypeInfo<ColorManagerType1>& type) {
    using Self = ColorManagerType1;
    type.Base<ColorLayout>();
    type.Field("CanvasRectTransform", &Self::CanvasRectTransform);
    type.Field("UpRectTransform", &Self::UpRectTransform);
    type.Field("UpBackground", &Self::UpBackground);
    type.Field("DownBackground", &Self::DownBackground);
    type.Field("EdgeColliderTrigger", &Self::EdgeColliderTrigger);
    type.Field("EdgeColliderCollision", &Self::EdgeColliderCollision);
    type.Field("OutlineCollider", &Self::OutlineCollider);
    type.Field("PartialColorNum", &Self::PartialColorNum).AtLeast(1);
    type.Field("CanHeightChange", &Self::CanHeightChange);
    type.Operation("ReverseColor", &Self::ReverseColor);
    type.Operation("FrequentlyReverseColor", &Self::FrequentlyReverseColor);
    type.Operation("SlowlyReverseColor", &Self::SlowlyReverseColor);
    type.Operation("StopColorChange", &Self::StopColorChange);
    type.Operation("ChangeDivideHeight", &Self::ChangeDivideHeight);
    type.Operation("ChangeDivideHeightImmediately", &Self::ChangeDivideHeightImmediately);
    type.Operation("PartialChangeColor", &Self::PartialChangeColor);
    type.Operation("BindWithCamera", &Self::BindWithCamera);
}

void ColorManagerType1::SetUp() {
    // The horizon's height in the world, kept for OnFrame to hold on to when CanHeightChange is
    // false.
    groundHeight = DividePosition * CamerasController::Instance()->orthographicSize + GetOffset().y;
}

void ColorManagerType1::OnFrame() {
    // Before the layout, or the horizon would trail a moving camera by a frame.
    if (!CanHeightChange) {
        // HorizonHeight solved for DividePosition. With groundHeight 3, an offset of 1 and a view
        // 10 high, it is (3 - 1) / 5 = 0.4. Whatever else has written to DividePosition is
        // overwritten here, so the horizon can't be moved through it in this mode.
        DividePosition = (groundHeight - GetOffset().y) / (GetScreenHeight() / 2);
    }
    SetBackground();
}

void ColorManagerType1::SetBackground() {
    const float height = CanvasRectTransform->Height();
    // Turns -1 to 1 into 0 to the canvas height: on a canvas 1080 high, 0.5 gives 810.
    const float bottom = height * (DividePosition + 1) / 2;
    UpRectTransform->SetLowerLeftOffset({UpRectTransform->LowerLeftOffset().x, bottom});
    // The field below ends where the one above begins. Each pixel is paid for, on a software
    // rasteriser, and lying beneath the other it would paint most of the screen twice.
    if (const auto down = DownBackground->GetNode().GetComponent<Rectangle>()) {
        // Counted from the top, hence negative: 810 - 1080 = -270.
        down->SetUpperRightOffset({down->UpperRightOffset().x, bottom - height});
    }
    SetCollider();
}

void ColorManagerType1::SetCollider() {
    const float width = GetScreenWidth();
    const float y = GetScreenHeight() * DividePosition / 2;
    const std::vector<Vec2> horizon{{-width / 2, y}, {width / 2, y}};
    LayEdge(*EdgeColliderTrigger, horizon);
    LayEdge(*EdgeColliderCollision, horizon);
    LayOutline(*OutlineCollider, width);

    // At -1 the horizon lies on the view's lower edge and must not act as a floor there. The
    // tolerance allows for rounding in a tweened or computed position.
    const bool hasSunkAway = std::abs(DividePosition + 1) < 1e-6f;
    EdgeColliderCollision->SetEnabled(!hasSunkAway && !IsPlayerCrossing({EdgeColliderTrigger}));
}

ColorType ColorManagerType1::PositionColor(Vec2 position) const {
    // A point exactly on the horizon counts as below it.
    return ZoneColor(position.y > HorizonHeight());
}

void ColorManagerType1::PaintZones(Color primary, Color reverse, float fadeTime) {
    Paint(UpBackground, primary, fadeTime);
    Paint(DownBackground, reverse, fadeTime);
}

void ColorManagerType1::FrequentlyReverseColor(float duration) {
    Start(CalmingBeat(duration, [this] { ReverseColor(ShadeDuration); }));
}

Routine ColorManagerType1::SwapForever(float interval) {
    while (true) {
        // The fade lasts as long as the wait, so one swap begins as the last one ends and the
        // colours never rest.
        ReverseColor(interval);
        co_await Seconds(interval);
    }
}

void ColorManagerType1::StopColorChange() {
    // Fades and a moving horizon stop where they are. The routines must end too, or SwapForever
    // would start the next fade.
    KillAllTweens();
    StopAllRoutines();
}

void ColorManagerType1::PartialChangeColor(int step) {
    // Step 2 of 5 gives 2 / 4 = 0.5, halfway to black. The lower bound of 1 avoids a division by
    // zero when there is a single step.
    const float share = static_cast<float>(step) / std::max(PartialColorNum - 1, 1);
    Paint(DownBackground, Lerp(GREYCOLOR, BLACKCOLOR, Clamp01(share)), 0.5f);
}

void ColorManagerType1::BindWithCamera(Ref<Camera>) {
    GetNode().FindChild("Canvas")->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    SetBackground();
}

}  // namespace world
