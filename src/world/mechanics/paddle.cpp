/*
 * Switches a paddle's collider between solid and passable as the player moves around it. OnStart
 * derives a flat outline from the upright one, ApplyOutline picks between them, and OnPhysicsStep
 * decides anew at each step whether the player may pass.
 */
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
    m_Collider = GetNode().GetComponent<PolygonCollider>();
    pointsV = m_Collider->Points();
    pointsH = pointsV;
    if (pointsH.size() < 3) {
        throw std::invalid_argument("a paddle's outline needs three points at least");
    }
    pointsH[0].x = FlatTipX;
    pointsH[2].x = FlatTipX;
    ApplyOutline();
    // A jump opens the collider at once; the next physics step then works the state out again.
    player->AddDelegateOnJump(m_Collider, [open = m_Collider] { open->IsTrigger = true; });
}

void Paddle::OnPhysicsStep() {
    const Vec2 figure = player->GetNode().Position();
    const Vec2 hub = GetNode().Position();
    // Passable while the hub is above the player's lower edge. If Height were 1 and the hub at y =
    // 3, a player at 3.4 has that edge at 2.9 and passes; at 3.6 it is at 3.1, and the paddle is
    // solid.
    m_Collider->IsTrigger = IsHorizontal && hub.y > figure.y - Player::Height / 2 &&
                            std::abs(figure.x - hub.x) > HubReach &&
                            Player::BoxOverlaps({figure.x, player->NextPosition().y}, *m_Collider,
                                                Player::GroundLayerMask);
}

void Paddle::ReverseHorizontalState() {
    IsHorizontal = !IsHorizontal;
    // A paddle that has not started yet takes the right outline when it does.
    if (m_Collider) {
        ApplyOutline();
    }
}

void Paddle::ApplyOutline() {
    m_Collider->SetPoints(IsHorizontal ? pointsH : pointsV);
}

void Paddle::SetCollider(bool reverseDirection) {
    // Fetched afresh, so this also works before OnStart, which then copies the changed corner into
    // both outlines. An outline without that corner stays as it is.
    PolygonCollider& outline = *GetNode().GetComponent<PolygonCollider>();
    std::vector<Vec2> points = outline.Points();
    const size_t corner = reverseDirection ? 4 : 3;
    if (corner < points.size()) {
        points[corner].x = HubCornerX;
        outline.SetPoints(std::move(points));
    }
}

}  // namespace world
