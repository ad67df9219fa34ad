#pragma once

#include <string>
#include <vector>

#include "world/prelude.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace world {

class Operator;

/// The part of a switch that is seen. Its node carries the collider that a tap must hit.
class OperatorCollider final : public Component {
public:
    static void Describe(TypeInfo<OperatorCollider>& type);

    /// On the animators that show whether the figure is near.
    void SetBool(const std::string& key, bool value);
    /// On the animators that show an operation.
    void SetTrigger(const std::string& name);

    void Appear(float duration) { FadeTo(1, duration); }
    void Disappear();
    void FadeDisappear(float duration) { FadeTo(0, duration); }

    Ref<Operator> Opt;
    std::vector<Ref<Animator>> playerIn_Animators;
    std::vector<Ref<Animator>> operate_Animators;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

private:
    void FadeTo(float alpha, float duration);
};

}  // namespace world
