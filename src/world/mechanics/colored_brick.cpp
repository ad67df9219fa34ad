/*
 * Builds a bar of alternating red and black segments, with a box collider for each and one line
 * that draws them all. OnLoad checks the divide points, makes the colliders, then shapes the line
 * and hands the same points and starting colour to its material, so that drawing and colliders
 * agree. The colliders are built only there; SetPoints and SetValue touch the line alone. Appear,
 * Disappear and MeltDisappear share the material's "_DisappearAmount", where 0 is the shown end
 * and 1 the hidden one.
 */
#include "world/mechanics/colored_brick.h"

#include "engine/animation/sequence.h"
#include "engine/animation/tweens.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/mechanics/brick_line.h"

namespace world {
namespace {

/// The size of "_DividePoints" in the bricks' shader.
constexpr int MostDivisions = 8;

/// A scene may write a segment's node itself, to have something to refer to.
PolygonCollider& FindOrAddSegment(Node& group, int index) {
    // Reuses the child at this index or appends one. Appending lands on the right index because
    // BuildSegments asks for each group's indices in the order 0, 1, 2.
    Node& segment = index < group.ChildCount() ? group.Child(index) : group.CreateChild("Segment");
    segment.SetTag(std::string(ColoredPlatform::BrickTag));
    segment.SetLayer(ColorManager::GROUNDLAYERINDEX);
    const Ref<PolygonCollider> written = segment.GetComponent<PolygonCollider>();
    return written ? *written : segment.AddComponent<PolygonCollider>();
}

}  // namespace

REGISTER_COMPONENT(ColoredBrick);

void ColoredBrick::Describe(TypeInfo<ColoredBrick>& type) {
    type.Base<ColoredPlatform>();
    type.Field("PointPositions", &ColoredBrick::PointPositions).Within(0, 1);
    type.Field("Flip", &ColoredBrick::Flip);
    type.Field("PositionsNum", &ColoredBrick::PositionsNum).AtLeast(1);
    type.Field("GradientSharpness", &ColoredBrick::GradientSharpness).Within(0, 1);
    type.Field("Width", &ColoredBrick::Width).AtLeast(0);
    type.Field("Length", &ColoredBrick::Length).AtLeast(0.05);
    type.Field("lineRenderer", &ColoredBrick::lineRenderer);
    type.Field("DisappearOnAwake", &ColoredBrick::DisappearOnAwake);
    type.Field("FlashDuration", &ColoredBrick::FlashDuration).AtLeast(0);
    type.Field("FlashWaitTime", &ColoredBrick::FlashWaitTime).AtLeast(0);
    type.Field("FlashCount", &ColoredBrick::FlashCount).AtLeast(0);
    type.Operation("Appear", &ColoredBrick::Appear);
    type.Operation("Disappear", &ColoredBrick::Disappear);
    type.Operation("MeltDisappear", &ColoredBrick::MeltDisappear);
    type.Operation("Flash", &ColoredBrick::Flash);
    type.Operation("SetPoints", &ColoredBrick::SetPoints);
    type.Operation("SetValue", &ColoredBrick::SetValue);
    type.Operation("EditSetPoints", &ColoredBrick::EditSetPoints);
}

void ColoredBrick::OnLoad() {
    // Comes first, because BuildSegments hangs the segments under the two colour groups.
    FindParts();
    BuildSegments();
    if (lineRenderer) {
        SetValue();
        // Here and not in OnCreate, so that a brick that starts inactive can be faded in.
        UseBrickMaterial(*lineRenderer);
        // Must follow UseBrickMaterial, since it writes to the material that the line has by then.
        SetPoints();
    }
}

void ColoredBrick::OnStart() {
    if (DisappearOnAwake) {
        Disappear();
    }
}

void ColoredBrick::BuildSegments() {
    const int divisions = static_cast<int>(PointPositions.size());
    // The upper limit matches the shader's array, and the order keeps each segment's left end from
    // passing its right one.
    if (divisions > MostDivisions || !std::ranges::is_sorted(PointPositions) ||
        std::ranges::any_of(PointPositions, [](float point) { return point < 0 || point > 1; })) {
        throw std::invalid_argument("PointPositions must be up to eight ascending fractions");
    }
    for (int i = 0; i <= divisions; ++i) {
        // Even segments take the first colour. With Flip set and points 0.3 and 0.7, black child 0
        // covers 0 to 0.3, red child 0 covers 0.3 to 0.7, and black child 1 covers 0.7 to 1.
        const bool isBlack = Flip == (i % 2 == 0);
        SetCollider(FindOrAddSegment(*GetTransform(isBlack), i / 2),
                    i > 0 ? PointPositions[i - 1] : 0, i < divisions ? PointPositions[i] : 1);
    }
}

void ColoredBrick::SetCollider(PolygonCollider& collider, float left, float right) const {
    const float from = Length * left - Length / 2;
    const float to = Length * right - Length / 2;
    // The corners run counter-clockwise, which matters to a ColliderMixer that cuts this box, as
    // it needs both outlines wound alike. At length 10, the fractions 0.3 and 0.7 become -2 and 2.
    collider.SetPoints({{from, Width / 2}, {from, -Width / 2}, {to, -Width / 2}, {to, Width / 2}});
}

void ColoredBrick::SetValue() {
    ShapeBrickLine(*lineRenderer, Length, Width, PositionsNum);
}

void ColoredBrick::SetPoints() {
    SetBrickPoints(*lineRenderer, {Length, Width}, Flip, PointPositions);
}

void ColoredBrick::EditSetPoints() {
    PreviewBrickPoints(*lineRenderer, Flip, PointPositions, GradientSharpness);
}

void ColoredBrick::Appear() {
    TweenMaterialFloat(lineRenderer, "_DisappearAmount", 0, 1);
    GetNode().SetActive(true);
    SetColor();
}

void ColoredBrick::Disappear() {
    // Leaves the amount at 1, so that a later Appear has something to fade from.
    lineRenderer->OwnMaterial().SetFloat("_DisappearAmount", 1);
    GetNode().SetActive(false);
}

void ColoredBrick::MeltDisappear(float duration) {
    TweenMaterialFloat(lineRenderer, "_DisappearAmount", 1, duration)
        .EndWith(this)
        .OnComplete([this] { GetNode().SetActive(false); });
}

void ColoredBrick::Flash() {
    // The flag is set before the routine starts and is never cleared, so even a FlashCount of 0
    // uses up the one flash.
    if (!std::exchange(isFlashed, true)) {
        Start(FlashSteps());
    }
}

Routine ColoredBrick::FlashSteps() {
    const float half = FlashDuration / 2;
    for (int i = 0; i < FlashCount; ++i) {
        Sequence(lineRenderer)
            .Append(TweenMaterialFloat(lineRenderer, "_HighLight", 1, half))
            .Append(TweenMaterialFloat(lineRenderer, "_HighLight", 0, half).SetEase(Ease::InQuad));
        // The sequence is not awaited, so the wait covers its length as well as the pause. With
        // the default durations of 1, flashes begin 2 seconds apart.
        co_await Seconds(FlashDuration + FlashWaitTime);
    }
}

}  // namespace world
