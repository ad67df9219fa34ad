/*
 * Splits the view between two bodies of water whose rest heights mirror each other about the
 * middle, both derived from DividePosition. OnStart creates them; SetBackground then fits them to
 * the view, sets their heights and lays the edges. Calling it again moves the surfaces and, while
 * the view keeps its size, leaves the waves running.
 */
#include "world/colour/water_layout.h"

#include "engine/animation/tweens.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "world/colour/water_generator.h"
#include "world/needs/assets.h"

namespace world {
namespace {

constexpr float WaveRange = 3;

void PaintWater(const WaterGenerator& water, Color color, float fadeTime) {
    // A fade still running would go on writing its own colour over the new one.
    KillTweens(water.meshfilter);
    if (fadeTime > 0) {
        TweenMaterialColor(water.meshfilter, "_Color", color, fadeTime);
    } else {
        water.meshfilter->OwnMaterial().SetColor(color);
    }
}

}  // namespace

void WaterLayout::Describe(TypeInfo<WaterLayout>& type) {
    using Self = WaterLayout;
    type.Base<ColorLayout>();
    type.Field("CanvasRectTransform", &Self::CanvasRectTransform);
    type.Field("UpRectTransformLeft", &Self::UpRectTransformLeft);
    type.Field("UpRectTransformRight", &Self::UpRectTransformRight);
    type.Field("EdgeColliderTriggerLeft", &Self::EdgeColliderTriggerLeft);
    type.Field("EdgeColliderTriggerRight", &Self::EdgeColliderTriggerRight);
    type.Field("OutlineCollider", &Self::OutlineCollider);
    type.Field("UpImages", &Self::UpImages);
    type.Operation("Wave", &Self::Wave);
}

void WaterLayout::OnStart() {
    w1 = CreateWater();
    w2 = CreateWater();
    // The solid edges must be known before SetBackground, whose call to SetCollider switches them
    // on or off.
    EdgeColliderCollisionLeft = w1->GetNode().GetComponent<EdgeCollider>();
    EdgeColliderCollisionRight = w2->GetNode().GetComponent<EdgeCollider>();
    PaintZones(ColorTypeToColor(colorType), ColorTypeToColor(ReverseColorType(colorType)), 0);
    SetBackground();
}

Ref<WaterGenerator> WaterLayout::CreateWater() const {
    const Asset<Template> water = The<Assets>().LoadPrefab("RedWater");
    if (!water) {
        ThrowAbsentReference(typeid(Template));
    }
    // The node stands at the bottom edge of the view, so water heights count from there, while
    // LeftSurface counts from the middle.
    return water->InstantiateAt({0, -GetScreenHeight() / 2})->GetComponent<WaterGenerator>();
}

void WaterLayout::FitWatersToView() {
    const Vec2 size{GetScreenWidth(), GetScreenHeight()};
    // Generating calms the water, so it is done only when the view's size has changed.
    if (std::exchange(fittedSize, size) == size) {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const IVec2 corner(camera->PixelRect().min);
    const int half = camera->PixelSize().x / 2;
    w1->MeshGenerate(0, half, corner, camera);
    // The extra pixel covers an odd width: 1001 pixels give parts of 500 and 501. The height of 0
    // lasts only until SetBackground calls SetHeight.
    w2->MeshGenerate(0, half + 1, corner + IVec2(half, 0), camera);
}

void WaterLayout::SetBackground() {
    const float half = CanvasRectTransform->Width() / 2;
    UpRectTransformLeft->SetOffsets({0, 0}, {-half, 0});
    UpRectTransformRight->SetOffsets({half, 0}, {0, 0});
    if (w1 && w2) {
        FitWatersToView();
        // With a screen height of 10 and a DividePosition of 0.4, LeftSurface is 2 and the waters
        // stand 7 and 3 high.
        w1->SetHeight(GetScreenHeight() / 2 + LeftSurface());
        w2->SetHeight(GetScreenHeight() / 2 - LeftSurface());
    }
    SetCollider();
}

void WaterLayout::SetCollider() {
    const float width = GetScreenWidth();
    const float left = LeftSurface();
    LayEdge(*EdgeColliderTriggerLeft, {{-width / 2, left}, {0, left}});
    LayEdge(*EdgeColliderTriggerRight, {{0, -left}, {width / 2, -left}});
    LayVerticalEdges(left, -left);
    LayOutline(*OutlineCollider, width);

    const bool isOpen = IsPlayerCrossing(Boundaries());
    SetWallsOpen(isOpen);
    for (const auto& surface : {EdgeColliderCollisionLeft, EdgeColliderCollisionRight}) {
        if (surface) {
            // At a DividePosition of 1 or -1 one surface lies at the top of the view and the other
            // at the bottom, and neither is solid.
            surface->SetEnabled(!isOpen && std::abs(DividePosition) != 1);
        }
    }
}

std::vector<Ref<EdgeCollider>> WaterLayout::Boundaries() const {
    return {EdgeColliderTriggerLeft, EdgeColliderTriggerRight};
}

bool WaterLayout::IsAboveWater(Vec2 position) const {
    return position.y > GetOffset().y + (IsOnLeft(position) ? LeftSurface() : -LeftSurface());
}

void WaterLayout::PaintWaters(Color left, Color right, float fadeTime) {
    if (w1 && w2) {
        PaintWater(*w1, left, fadeTime);
        PaintWater(*w2, right, fadeTime);
    }
}

void WaterLayout::Wave(Vec2 position, float height) {
    if (const Ref<WaterGenerator> water = IsOnLeft(position) ? w1 : w2) {
        // The root tames great heights: 2 gives a scale of 0.15, and 8 only 0.3. Negative heights
        // count as 0, which keeps the root from yielding NaN.
        water->Wave(std::sqrt(std::max(height, 0.0f) / 2) * 0.15f, position, WaveRange);
    }
}

}  // namespace world
