#pragma once

#include "world/performance/appearable.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// A sprite that fades in on cue.
class SpriteAppearable : public Component, public IAppearable, public IMuteAppearable {
public:
    static void Describe(TypeInfo<SpriteAppearable>& type);

    void Appear() override;
    void Disappear() override;
    void Disappear(float duration);
    void MuteAppear() override { Appear(); }

    void OnLoad() override;
    void OnCreate() override;

    bool DisappearOnAwake = false;
    float Duration = 1;
    float MaxAlpha = 1;

protected:
    /// The first on or below the node.
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace world
