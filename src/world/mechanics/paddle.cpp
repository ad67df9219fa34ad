#include "world/mechanics/paddle.h"

#include "engine/physics/polygon_collider.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float FlatTipX = -2.3f;
constexpr float HubCornerX = -0.35f;
/// Nearer to the hub than this, the figure bumps into the paddle from below.
constexpr float HubReach = 0.58f;

}  // namespace

REGISTER_COMPONENT(Paddle);

void Paddle::Describe(TypeInfo<Paddle>& type) {
    type.Field("IsHorizontal", &Paddle::IsHorizontal);
    type.Operation("ReverseHorizontalState", &Paddle::ReverseHorizontalState);
    type.Operation("SetCollider", &Paddle::SetCollider);
}

void Paddle::OnStart() {
    player = Player::Find();
    collider = GetNode().GetComponent<PolygonCollider>();
    pointsV = collider->Points();
    pointsH = pointsV;
    pointsH.at(2).x = FlatTipX;
    pointsH.at(0).x = FlatTipX;
    ApplyOutline();
    player->AddDelegateOnJump(collider, [open = collider] { open->IsTrigger = true; });
}

void Paddle::OnPhysicsStep() {
    const Vec2 figure = player->GetNode().Position();
    const Vec2 hub = GetNode().Position();
    collider->IsTrigger = IsHorizontal && hub.y > figure.y - Player::Height / 2 &&
                          std::abs(figure.x - hub.x) > HubReach &&
                          Player::BoxOverlaps({figure.x, player->NextPosition().y}, *collider,
                                              Player::GroundLayerMask);
}

void Paddle::ReverseHorizontalState() {
    IsHorizontal = !IsHorizontal;
    // A paddle that has not started yet takes the right outline when it does.
    if (collider) {
        ApplyOutline();
    }
}

void Paddle::ApplyOutline() {
    collider->SetPoints(IsHorizontal ? pointsH : pointsV);
}

void Paddle::SetCollider(bool reverseDirection) {
    PolygonCollider& outline = *GetNode().GetComponent<PolygonCollider>();
    std::vector<Vec2> points = outline.Points();
    const size_t corner = reverseDirection ? 4 : 3;
    if (corner < points.size()) {
        points[corner].x = HubCornerX;
        outline.SetPoints(std::move(points));
    }
}

}  // namespace world
