/*
 * Shows the state of a switch through animators and sprites. Nearness and operation go to separate
 * lists of animators, so each can have its own reaction. Appearing and disappearing work on the
 * alpha of one shared list of sprites, either at once or through FadeTo.
 */
#include "world/mechanics/switches/operator_collider.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(OperatorCollider);

void OperatorCollider::Describe(TypeInfo<OperatorCollider>& type) {
    type.Field("playerIn_Animators", &OperatorCollider::playerIn_Animators);
    type.Field("operate_Animators", &OperatorCollider::operate_Animators);
    type.Field("spriteRenderers", &OperatorCollider::spriteRenderers);
    type.Operation("SetBool", &OperatorCollider::SetBool);
    type.Operation("SetTrigger", &OperatorCollider::SetTrigger);
    type.Operation("Appear", &OperatorCollider::Appear);
    type.Operation("Disappear", &OperatorCollider::Disappear);
    type.Operation("FadeDisappear", &OperatorCollider::FadeDisappear);
}

void OperatorCollider::SetBool(const std::string& key, bool value) {
    for (const Ref<Animator>& animator : playerIn_Animators) {
        // A switch that is being destroyed puts out its light, too.
        if (animator) {
            animator->SetBool(key, value);
        }
    }
}

void OperatorCollider::SetTrigger(const std::string& name) {
    for (const Ref<Animator>& animator : operate_Animators) {
        animator->SetTrigger(name);
    }
}

void OperatorCollider::Disappear() {
    // Set directly and not tweened, because Operator switches the node off right after this call.
    // A later Appear then fades up from 0.
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        sprite->SetAlpha(0);
    }
}

void OperatorCollider::FadeTo(float alpha, float duration) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        // Each sprite gets its own tween from its present alpha, and all of them end together
        // after the same duration.
        TweenAlpha(sprite, alpha, duration);
    }
}

}  // namespace world
