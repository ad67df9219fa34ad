/*
 * Lays two coloured parts end to end around the node's origin and draws one line over both.
 * Loading sizes the parts first and then, if there is a line, shapes it and tells its material at
 * which fraction the colours meet. Appear and Disappear share the material's _DisappearAmount,
 * where 1 is gone and 0 is fully shown.
 */
#include "world/mechanics/dividing_brick.h"

#include "engine/animation/tweens.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/brick_line.h"
#include "world/mechanics/dividing_part.h"

namespace world {

REGISTER_COMPONENT(DividingBrick);

void DividingBrick::Describe(TypeInfo<DividingBrick>& type) {
    type.Field("RedLength", &DividingBrick::RedLength).AtLeast(0);
    type.Field("BlackLength", &DividingBrick::BlackLength).AtLeast(0);
    type.Field("PositionsNum", &DividingBrick::PositionsNum).AtLeast(1);
    type.Field("Width", &DividingBrick::Width).AtLeast(0.05);
    type.Field("DisappearOnAwake", &DividingBrick::DisappearOnAwake);
    type.Field("Shake", &DividingBrick::Shake);
    type.Field("RedPart", &DividingBrick::RedPart);
    type.Field("BlackPart", &DividingBrick::BlackPart);
    type.Field("lineRenderer", &DividingBrick::lineRenderer);
    type.Query("Center", &DividingBrick::Center);
    type.Operation("Appear", &DividingBrick::Appear);
    type.Operation("Disappear", &DividingBrick::Disappear);
    type.Operation("SetValue", &DividingBrick::SetValue);
    type.Operation("EditSetPoints", &DividingBrick::EditSetPoints);
}

void DividingBrick::OnLoad() {
    // Each part is shifted by half the other's length, which centres the whole on the origin. With
    // RedLength 2 and BlackLength 4, black is centred at -1 and spans -3 to 1, and red is centred
    // at 2 and spans 1 to 3.
    ShapePart(*BlackPart, BlackLength, -RedLength / 2);
    ShapePart(*RedPart, RedLength, BlackLength / 2);
    if (lineRenderer) {
        SetValue();
        UseBrickMaterial(*lineRenderer);
        SetBrickPoints(*lineRenderer, {Length(), Width}, true, {PointPosition()});
    }
}

void DividingBrick::ShapePart(Node& part, float length, float middle) const {
    part.SetLocalPosition({0, middle});
    part.GetComponentInChildren<DividingPart>()->Shape(Width, length);
    if (length == 0) {
        part.SetActive(false);
    }
}

void DividingBrick::SetValue() {
    ShapeBrickLine(*lineRenderer, Length(), Width, PositionsNum);
}

void DividingBrick::EditSetPoints() {
    constexpr float Sharpness = 0.05f;
    PreviewBrickPoints(*lineRenderer, true, {PointPosition()}, Sharpness);
}

void DividingBrick::OnStart() {
    if (DisappearOnAwake) {
        Disappear();
    }
}

void DividingBrick::Appear() {
    GetNode().SetActive(true);
    // Runs down to 0 from the 1 that Disappear leaves behind, so the node has to be active first.
    TweenMaterialFloat(lineRenderer, "_DisappearAmount", 0, 1);
}

void DividingBrick::Disappear() {
    lineRenderer->OwnMaterial().SetFloat("_DisappearAmount", 1);
    GetNode().SetActive(false);
}

}  // namespace world
