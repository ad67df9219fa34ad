#include "world/player/player.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/mechanics/dividing_part.h"
#include "world/player/fall.h"
#include "world/player/raycaster.h"
#include "world/player/stand.h"

namespace world {
namespace {

/// On anything flatter, in degrees, the figure is drawn as on level ground.
constexpr float VisibleSlope = 15;
constexpr float SlopeRayLength = 0.6f;
constexpr float BirthHeight = 1.2f;
constexpr float BirthSpeed = 5;

}  // namespace

REGISTER_COMPONENT(Player);

void Player::Describe(TypeInfo<Player>& type) {
    type.Field("playerStates", &Player::playerStates);
    type.Field("currentState", &Player::currentState);
    type.Field("controlAttribute", &Player::controlAttribute);
    type.Field("MoveSpeed", &Player::moveSpeed).AtLeast(0);
    type.Field("JumpHeight", &Player::jumpHeight).AtLeast(0);
    type.Field("DeathDistance", &Player::deathDistance).AtLeast(0);
    type.Field("bevelMoveAngle", &Player::bevelMoveAngle).Within(0, 89);
    type.Field("moveAudioTime", &Player::moveAudioTime).AtLeast(0.05);
    type.Field("spriteRenderer", &Player::spriteRenderer);
    type.Field("shadowAnimator", &Player::shadowAnimator);
    type.Field("shadowSprite", &Player::shadowSprite);
    type.Field("MovingforceControl", &Player::movingforceControl);

    type.Property("CanOperate", &Player::CanOperate, &Player::SetCanOperate);
    type.Property("CanControl", &Player::CanControl, &Player::SetCanControl);
    type.Property("CanJump", &Player::CanJump, &Player::SetCanJump);
    type.Property("CanChangeColor", &Player::CanChangeColor, &Player::SetCanChangeColor);
    type.Property("CanHorizontalControl", &Player::CanHorizontalControl,
                  &Player::SetCanHorizontalControl);
    type.Property("CanGoLeft", &Player::CanGoLeft, &Player::SetCanGoLeft);
    type.Property("CanGoRight", &Player::CanGoRight, &Player::SetCanGoRight);
    type.Property("ReverseControl", &Player::ReverseControl, &Player::SetReverseControl);
    type.Property("FaceLeft", &Player::FaceLeft, &Player::SetFaceLeft);
    type.Setter("Active", &Player::SetActive);

    type.Query("IsStand", &Player::IsStand);
    type.Query("IsMoving", &Player::IsMoving);
    type.Query("DropTime", &Player::DropTime);
    type.Query("isOnGround", &Player::isOnGround);
    type.Query("isDeath", &Player::isDeath);
    type.Query("angle", &Player::angle);

    type.Operation("SetControlAttribute", &Player::SetControlAttribute);
    type.Operation("Born", &Player::Born);
    type.Operation("Revive", &Player::Revive);
    type.Operation(
        "MoveXTo", +[](Player& player, float x) { player.MoveXTo(x); });
    type.Operation(
        "MoveXTo",
        +[](Player& player, float x, float duration) { player.MoveXTo(x, {}, false, duration); });
    type.Operation("JumpTo", &Player::JumpTo);
    type.Operation("AccelerateAutoMoveX", &Player::AccelerateAutoMoveX);
    type.Operation("FadeAppear", &Player::FadeAppear);
    type.Operation("FadeOut", &Player::FadeOut);
    type.Operation("FadeToShadow", &Player::FadeToShadow);
}

Ref<Player> Player::Find() {
    const Ref<Node> node = The<Scenes>().FindByTag(Tag);
    return node ? node->GetComponent<Player>() : nullptr;
}

bool Player::IsTagged(const Collider& collider) {
    return collider.GetNode().Tag() == Tag;
}

bool Player::BoxOverlaps(Vec2 centre, const Collider& collider, LayerMask layers) {
    return layers.Has(collider.GetNode().Layer()) && collider.OverlapsBox(centre, Size);
}

void Player::OnLoad() {
    // Not left to OnCreate: what comes earlier in the scene may already subscribe to jumps.
    const Node& node = GetNode();
    playerRigidbody = node.GetComponent<RigidBody>();
    animator = node.GetComponent<Animator>();
    playerCollider = node.GetComponent<Collider>();
    inputDetector.player = this;
    gravity = The<Physics>().Gravity().y;
    if (playerStates.empty()) {
        playerStates = node.GetComponents<PlayerState>();
    }
    for (const Ref<PlayerState>& state : playerStates) {
        state->player = this;
    }
}

void Player::OnCreate() {
    currentState->StateStart();
}

void Player::OnFrame() {
    if (isDeath) {
        return;
    }
    currentState->StateUpdate();
    playerRigidbody->FreezeRotation = true;
    playerRigidbody->FreezeX = !CanHorizontalControl();
    if (IsBelowView()) {
        Die();
    }
    isMoving = inputDetector.HorizontalRaw() != 0;
    angle = GetBevelAngle();
    Animate();
}

void Player::OnPhysicsStep() {
    if (isDeath) {
        return;
    }
    isOnGround = std::ranges::any_of(CollidersUnderfoot(),
                                     [](const auto& collider) { return !collider->IsTrigger; });
    inputDetector.UpdateInput();
    currentState->StateFixedUpdate();
}

void Player::Animate() {
    const bool facesUphill = (angle > 0) == FaceLeft();
    animator->SetInteger("BevelDown", std::abs(angle) <= VisibleSlope ? 0 : facesUphill ? 1 : -1);
    if (!movingforceControl) {
        animator->SetBool("IsMoving", isMoving);
    }
}

std::vector<Ref<Collider>> Player::CollidersUnderfoot() const {
    return The<Physics>().OverlapBox(GetNode().Position() + downOverlapOffset, downOverlapSize,
                                     GroundLayerMask);
}

float Player::GetBevelAngle() const {
    for (const Ref<Collider>& collider : CollidersUnderfoot()) {
        const Ref<Node> parent = collider->GetNode().Parent();
        if (parent && parent->Tag() == DividingPart::Tag) {
            return 0;
        }
    }
    const float input = inputDetector.HorizontalRaw();
    const bool facesLeft = input == 0 ? FaceLeft() : input < 0;
    const Raycaster rays(6, facesLeft, GetNode().Position(), {0, -1}, Width);
    std::optional<float> flattest;
    rays.RayCast(SlopeRayLength, GroundLayerMask, [&](const Hit& hit) {
        const float slope = Degrees(std::asin(std::clamp(hit.normal.x, -1.0f, 1.0f)));
        if (!hit.collider->IsTrigger && (!flattest || std::abs(slope) < std::abs(*flattest))) {
            flattest = slope;
        }
        return false;
    });
    return flattest.value_or(0);
}

bool Player::IsBelowView() const {
    const Ref<CamerasController> rig = CamerasController::Instance();
    return rig && GetNode().Position().y <=
                      rig->GetNode().Position().y - rig->Size().y / 2 - deathDistance;
}

void Player::Die() {
    SetActive(false);
    HandlePlayerDie.Raise();
}

void Player::SetControlAttribute(bool value, int bit) {
    const int mask = 1 << (bit & 31);
    controlAttribute = value ? controlAttribute | mask : controlAttribute & ~mask;
}

void Player::SetCanWalkAndJump(bool value) {
    SetCanHorizontalControl(value);
    SetCanJump(value);
}

bool Player::FaceLeft() const {
    return glm::distance(GetNode().LocalScale(), Vec2(-1, 1)) < 1e-5f;
}

void Player::SetActive(bool value) {
    SetCanHorizontalControl(value);
    playerRigidbody->Simulated = value;
    isDeath = !value;
}

bool Player::IsStand() const {
    return static_cast<bool>(currentState.As<Stand>());
}

Vec2 Player::NextPosition() const {
    return GetNode().Position() + playerRigidbody->Velocity * Time::StepLength;
}

Routine Player::BornSteps(float delay) {
    SetActive(false);
    spriteRenderer->SetColor(Color::White().WithAlpha(0));
    co_await RealSeconds(delay);
    GetNode().Translate({0, BirthHeight});
    playerRigidbody->Simulated = true;
    isDeath = false;
    currentState->ChangeStateTo<Fall>();
    playerRigidbody->Velocity = {0, -BirthSpeed};
    FadeAppear(0.5f);
}

void Player::AddDelegateOnJump(Ref<Object> owner, std::function<void()> action) {
    for (const Ref<PlayerState>& state : playerStates) {
        if (const Ref<Stand> stand = state.As<Stand>()) {
            stand->OnJump.Add(owner, action);
        }
    }
}

void Player::RemoveDelegateOnJump(Ref<Object> owner) {
    for (const Ref<PlayerState>& state : playerStates) {
        if (const Ref<Stand> stand = state.As<Stand>()) {
            stand->OnJump.Remove(owner);
        }
    }
}

}  // namespace world
