#pragma once

#include "world/performance/appearable.h"

namespace engine {
class Animator;
}

namespace world {

/// A pill that grows once the figure has passed it to the right, and breaks when it comes back.
class BreakPill final : public Component, public IAppearable {
public:
    static void Describe(TypeInfo<BreakPill>& type);

    void Appear() override;
    void Disappear() override;
    void Explode();

    void OnStart() override;
    void OnFrame() override;

    bool DisappearOnAwake = false;
    Ref<Collider> leftCollider;
    Ref<Collider> rightCollider;

private:
    void SetSolid(bool isSolid);

    Ref<Node> player;
    Ref<Animator> animator;
    /// On the way there.
    bool passed1 = false;
    /// On the way back.
    bool passed2 = false;
};

}  // namespace world
