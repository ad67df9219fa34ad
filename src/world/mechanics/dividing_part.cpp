/*
 * Chooses in each frame which of three outlines of a part is solid. When a boundary touches the
 * trigger box, CutAt replaces the closed outline with one of two cups and moves its rim onto the
 * boundary. Otherwise StayWhole switches both cups off and decides by zone colour whether the
 * closed outline is on. Shape has to size everything beforehand, since CutAt rewrites the rim
 * points but keeps the far end that Shape gave.
 */
#include "world/mechanics/dividing_part.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_layout.h"
#include "world/player/player.h"

namespace world {
namespace {

/// Reaches past a figure that only just touches the part.
constexpr float LipLength = 0.8f;

std::vector<Vec2> Cup(float side, float rim, float bottom) {
    return {{-side - LipLength, rim}, {-side, rim}, {-side, bottom},
            {side, bottom},           {side, rim},  {side + LipLength, rim}};
}

}  // namespace

REGISTER_COMPONENT(DividingPart);

void DividingPart::Describe(TypeInfo<DividingPart>& type) {
    type.Field("ColorType", &DividingPart::ColorType);
    type.Field("UpCollider", &DividingPart::UpCollider);
    type.Field("DownCollider", &DividingPart::DownCollider);
    type.Field("Collision", &DividingPart::Collision);
    type.Field("BoxColliderTrigger", &DividingPart::BoxColliderTrigger);
}

void DividingPart::Shape(float width, float length) {
    Length = length;
    const float side = width / 2;
    const float end = length / 2;
    BoxColliderTrigger->SetSize({width, length});
    // The rim at 0 is provisional, as CutAt moves it. The cups differ in their far end: UpCollider
    // closes at the top and DownCollider at the bottom.
    UpCollider->SetPoints(Cup(side, 0, end));
    DownCollider->SetPoints(Cup(side, 0, -end));
    Collision->SetPoints({{-side, end}, {-side, -end}, {side, -end}, {side, end}, {-side, end}});
}

void DividingPart::OnCreate() {
    player = Player::Find();
    for (const Ref<Node>& node : The<Scenes>().FindAllByTag(ColorLayout::TriggerTag)) {
        ColorManagerTriggers.push_back(node->GetComponent<EdgeCollider>());
    }
}

void DividingPart::OnFrame() {
    if (!player || ColorManagerTriggers.empty()) {
        return;
    }
    // The first boundary found touching decides, so a part is cut in one place at most.
    for (const Ref<EdgeCollider>& boundary : ColorManagerTriggers) {
        if (boundary->IsTouching(*BoxColliderTrigger)) {
            CutAt(*boundary);
            return;
        }
    }
    StayWhole();
}

float DividingPart::LocalHeightOf(const EdgeCollider& boundary) const {
    const auto local = [&](Vec2 point) {
        return GetNode().ToLocal(boundary.GetNode().ToWorld(point));
    };
    // Only the boundary's two end points count, so it is taken as straight. From (-2, 1) to (2, 3)
    // in local space the fraction is -2 / -4 = 0.5, and the height at x = 0 is 2. A boundary
    // parallel to the y axis would divide by almost zero, hence the fallback.
    const Vec2 from = local(boundary.Points().front());
    const Vec2 to = local(boundary.Points().back());
    const bool runsAlongPart = std::abs(to.x - from.x) < 1e-3f;
    return runsAlongPart ? from.y : Lerp(from.y, to.y, from.x / (from.x - to.x));
}

void DividingPart::CutAt(const EdgeCollider& boundary) {
    const bool isRed = ColorType == world::ColorType::Red;
    const float end = BoxColliderTrigger->Size().y / 2;
    const Vec2 outerEnd = BoxColliderTrigger->GetNode().ToWorld({0, isRed ? end : -end});
    const bool endBlendsIn = ColorManager::Instance->PositionColor(outerEnd) == ColorType;
    // The outer end is the top of a red part and the bottom of a black one. If a red part's top
    // lies in the red zone, its lower portion is kept; if a black part's bottom lies in the black
    // zone, its upper portion is.
    const bool keepsLower = endBlendsIn == isRed;
    Collision->SetEnabled(false);
    UpCollider->SetEnabled(!keepsLower);
    DownCollider->SetEnabled(keepsLower);

    EdgeCollider& cup = keepsLower ? *DownCollider : *UpCollider;
    const float rim = LocalHeightOf(boundary);
    std::vector<Vec2> points = cup.Points();
    for (const int index : {0, 1, 4, 5}) {
        // Both cups have the same x values from Shape, so DownCollider can supply them for either.
        points.at(index) = {DownCollider->Points().at(index).x, rim};
    }
    cup.SetPoints(std::move(points));
    GetNode().SetLayer(ColorManager::GROUNDLAYERINDEX);
}

void DividingPart::StayWhole() {
    const bool standsOut = ColorManager::Instance->PositionColor(GetNode().Position()) != ColorType;
    // It must not close around a figure that is flying through.
    const bool isInFlight =
        !player->IsStand() && BoxColliderTrigger->IsTouching(*player->playerCollider);
    Collision->SetEnabled(standsOut && !isInFlight);
    UpCollider->SetEnabled(false);
    DownCollider->SetEnabled(false);
}

}  // namespace world
