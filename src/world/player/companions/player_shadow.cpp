#include "world/player/companions/player_shadow.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/player/companions/color_factor.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr int FeelerGaps = 10;
constexpr float FeelerLength = 0.05f;
/// A figure that has come farther in one frame was put there, and did not walk.
constexpr float LongestStep = 1;

float UsualPull() {
    return -The<Physics>().Gravity().y;
}

}  // namespace

REGISTER_COMPONENT(PlayerShadow);

void PlayerShadow::OnStart() {
    player = Player::Find();
    rb = GetNode().GetComponent<RigidBody>();
    rb->GravityScale = 0;
    gravity = UsualPull();
    downOverlapOffset = -player->downOverlapOffset;
    downOverlapSize = player->downOverlapSize;
    player->AddDelegateOnJump(this, [this] { Jump(); });
}

void PlayerShadow::OnFrame() {
    HoldPlayerBack();
    Node& node = GetNode();
    node.SetX(player->GetNode().Position().x);
    node.SetLocalScale({player->GetNode().LocalScale().x, node.LocalScale().y});
    player->SetCanHorizontalControl(!MeetsObstacle());
}

void PlayerShadow::OnPhysicsStep() {
    rb->Velocity.y += gravity * Time::StepLength;
}

void PlayerShadow::HoldPlayerBack() {
    const float x = GetNode().Position().x;
    const float step = player->GetNode().Position().x - x;
    if (step == 0 || std::abs(step) > LongestStep) {
        return;
    }
    const float direction = step > 0 ? 1 : -1;
    if (const std::optional<float> room = RoomAhead(direction, std::abs(step))) {
        player->GetNode().SetX(x + direction * *room);
    }
}

bool PlayerShadow::MeetsObstacle() const {
    const float direction = player->inputDetector.HorizontalRaw();
    return direction != 0 && RoomAhead(direction, FeelerLength).has_value();
}

std::optional<float> PlayerShadow::RoomAhead(float direction, float reach) const {
    const Vec2 lowest = GetNode().Position() + Vec2(direction, -1) * Player::Size / 2.f;
    std::optional<float> room;
    for (int i = 0; i <= FeelerGaps; ++i) {
        const Vec2 origin = lowest + Vec2(0, Player::Height * i / FeelerGaps);
        const std::vector<Hit> ahead =
            The<Physics>().RayCast(origin, {direction, 0}, reach, Player::GroundLayerMask);
        if (!ahead.empty()) {
            room = std::min(room.value_or(reach), ahead.front().distance);
        }
    }
    return room;
}

bool PlayerShadow::IsOnGround() const {
    return std::ranges::any_of(The<Physics>().OverlapBox(GetNode().Position() + downOverlapOffset,
                                                         downOverlapSize, Player::GroundLayerMask),
                               [](const Ref<Collider>& collider) { return !collider->IsTrigger; });
}

void PlayerShadow::Jump() {
    const float factor = ColorFactorAt(GetNode().Position());
    gravity = factor * UsualPull();
    if (player->inputDetector.PressJumpDown() && player->isOnGround && IsOnGround()) {
        rb->Velocity.y = -std::sqrt(factor * 2 * gravity * player->jumpHeight);
    }
}

}  // namespace world
