/*
 * Tweens a cell's scale and position on request, and handles its collision separately. The box's
 * size is held in colliderSize, which OnStart reads from the collider and OnFrame writes back.
 * ColliderExpand therefore animates the field, and ends by exchanging the box for the round
 * outline.
 */
#include "world/mechanics/grounds/jail_expand.h"

#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(JailExpand);

void JailExpand::Describe(TypeInfo<JailExpand>& type) {
    type.Field("ExpandScale", &JailExpand::ExpandScale);
    type.Field("ExpandTime", &JailExpand::ExpandTime);
    type.Field("baseScale", &JailExpand::baseScale);
    type.Field("ColliderTargetSizeY", &JailExpand::ColliderTargetSizeY);
    type.Field("JailCollider", &JailExpand::JailCollider);
    type.Field("RoundCollider", &JailExpand::RoundCollider);
    type.Field("PullDuration", &JailExpand::PullDuration);
    type.Field("TargetSize", &JailExpand::TargetSize);
    type.Operation("Expand", &JailExpand::Expand);
    type.Operation("PullToTransform", &JailExpand::PullToTransform);
    type.Operation("SetMaskScale", &JailExpand::SetMaskScale);
    type.Operation("ColliderExpand", &JailExpand::ColliderExpand);
    type.Operation("ChangeCollider", &JailExpand::ChangeCollider);
}

void JailExpand::OnStart() {
    colliderSize = JailCollider->Size();
}

void JailExpand::OnFrame() {
    // Overwrites any size set directly on the box; change colliderSize instead.
    JailCollider->SetSize(colliderSize);
}

void JailExpand::Expand() {
    TweenScale(GetNode(), ExpandScale, ExpandTime);
}

void JailExpand::PullToTransform(Ref<Node> target) {
    // The target's position is read once, so a target that moves later is not followed. OutBack
    // overshoots a little before settling.
    TweenPosition(GetNode(), target->Position(), PullDuration).SetEase(Ease::OutBack);
    TweenScale(GetNode(), TargetSize, PullDuration).SetEase(Ease::OutBack);
}

void JailExpand::SetMaskScale(float scale) {
    // A baseScale of (2, 3) and a scale of 1.5 give (3, 4.5).
    GetNode().FindChild("Mask")->SetLocalScale(baseScale * scale);
}

void JailExpand::ColliderExpand(float duration) {
    // Keeps the width that OnStart recorded, so it must not run before that.
    TweenField(this, &JailExpand::colliderSize, {colliderSize.x, ColliderTargetSizeY}, duration);
    After(duration, [this] { ChangeCollider(); });
}

void JailExpand::ChangeCollider() {
    // Switches whole nodes, so whatever else sits on them goes or comes too.
    JailCollider->GetNode().SetActive(false);
    RoundCollider->GetNode().SetActive(true);
}

}  // namespace world
